#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glimtor {

/// Beyond any price tier of a store, in any currency, and small enough to be counted in hundredths of cents.
inline constexpr double kDearestPrice = 1e9;

/// The higher price of which `price` is `percent` per cent: 0.99 at 50 is "1.98USD". It has two decimals, no
/// digit before them below 1, and the decimal separator of `locale` ("de_DE"). Empty unless the price is
/// above 0 and at most `kDearestPrice`, and the share from 1 to 100 per cent.
std::string CrossedOutPrice(double price, int percent, std::string_view currency, std::string_view locale);

/// The codes of European currencies that the store's currency code holds, once for each time the list names
/// them.
std::vector<std::string_view> EuropeanCurrenciesIn(std::string_view currency);

}  // namespace glimtor
