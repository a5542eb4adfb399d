#pragma once

#include <string>
#include <string_view>

namespace services::local {

struct Price {
  double amount = 0;
  std::string text;
};

/// Three capital letters.
bool IsCurrencyCode(std::string_view text);

/// What a product listed in dollars costs in a currency. One without a rate of its own is at par.
Price LocalPrice(double dollars, std::string_view currency);

}  // namespace services::local
