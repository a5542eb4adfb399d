#include "game/store/prices.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace glimtor {
namespace {

constexpr std::string_view kCommaLanguages[] = {"az", "be", "bg", "cs", "da", "de", "el", "es", "fi",
                                                "fr", "hr", "hu", "id", "is", "it", "nb", "nl", "pl",
                                                "pt", "ro", "ru", "sk", "sr", "sv", "tr", "uk", "vi"};

char DecimalSeparator(std::string_view locale) {
  const std::string_view language = locale.substr(0, locale.find_first_of("_-."));
  return std::ranges::count(kCommaLanguages, language) > 0 ? ',' : '.';
}

}  // namespace

// In whole cents, since a half cent has no exact binary form and would round either way.
std::string CrossedOutPrice(double price, int percent, std::string_view currency, std::string_view locale) {
  // The store's answer is outside input: an absurd price or share gets no crossed-out price at all.
  if (!(price > 0 && price <= kDearestPrice) || percent < 1 || percent > 100) return {};
  const long long cents = (std::llround(price * 100) * 100 + percent / 2) / percent;
  const std::string whole = cents < 100 ? "" : std::to_string(cents / 100);
  return fmt::format("{}{}{:02}{}", whole, DecimalSeparator(locale), cents % 100, currency);
}

std::vector<std::string_view> EuropeanCurrenciesIn(std::string_view currency) {
  // In this order, "CHF" among them twice.
  constexpr std::string_view kEuropean[] = {"EUR", "ALL", "AZN", "BYN", "BAM", "BGN", "HRK",
                                            "CZK", "DKK", "HUF", "ISK", "CHF", "MKD", "NOK",
                                            "PLN", "RON", "RSD", "SEK", "CHF", "GBP"};
  std::vector<std::string_view> found;
  for (const std::string_view code : kEuropean) {
    if (currency.find(code) != std::string_view::npos) found.push_back(code);
  }
  return found;
}

}  // namespace glimtor
