/*
 * Turns a dollar price into an amount and a text for one currency. The code picks a row from a
 * fixed table, whose rate, sign and cents flag then decide the rounding and the layout.
 */
#include "services/local/prices.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace services::local {
namespace {

struct Currency {
  std::string_view code;
  std::string_view sign;
  int per_dollar = 1;
  bool has_cents = true;
};

// Round price tiers, as stores have them, and no exchange rates.
constexpr Currency kCurrencies[] = {
    {"USD", "$"},
    {"EUR", "€"},
    {"GBP", "£"},
    {"BRL", "R$", 5},
    {"CNY", "¥", 7},
    {"TRY", "", 30},
    {"SEK", "", 10},
    {"NOK", "", 10},
    {"DKK", "", 7},
    {"PLN", "", 4},
    {"RUB", "", 90, false},
    {"JPY", "¥", 150, false},
    {"KRW", "", 1400, false},
};

}  // namespace

bool IsCurrencyCode(std::string_view text) {
  return text.size() == 3 && std::ranges::all_of(text, [](char c) { return c >= 'A' && c <= 'Z'; });
}

Price LocalPrice(double dollars, std::string_view code) {
  const Currency* found = std::ranges::find(kCurrencies, code, &Currency::code);
  // An unknown code gets a row of defaults, so 1.99 with "CHF" stays 1.99 and reads "1.99 CHF".
  Currency currency = found != std::end(kCurrencies) ? *found : Currency{.code = code};

  double amount = dollars;
  if (currency.per_dollar != 1) {
    // Dollars are rounded up before the rate is applied: 1.99 becomes 2, which gives 10 - 0.01 =
    // 9.99 in BRL and a plain 180 in RUB.
    double whole = std::ceil(dollars) * currency.per_dollar;
    amount = currency.has_cents ? (whole * 100 - 1) / 100 : whole;
  }
  std::string number = fmt::format("{:.{}f}", amount, currency.has_cents ? 2 : 0);
  return {amount, currency.sign.empty() ? fmt::format("{} {}", number, code)
                                        : fmt::format("{}{}", currency.sign, number)};
}

}  // namespace services::local
