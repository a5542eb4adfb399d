/*
 * Turns a stretch of elapsed time into lives, capped at the number missing.
 */
#include "game/progress/life_refill.h"

#include <algorithm>
#include <array>

namespace glimtor {

int LivesRegained(double secondsPassed, int missing, bool ranOut) {
  if (secondsPassed > static_cast<double>(kSecondsPerLife) * missing) return missing;
  if (!ranOut) return 0;

  constexpr std::array kOneMoreAfter{1800, 2700, 3600, 4500};
  // With 2000 seconds, three lives missing and ranOut set, only 1800 is exceeded, so 1 + 1 lives
  // return.
  const auto more =
      std::ranges::count_if(kOneMoreAfter, [=](int seconds) { return secondsPassed > seconds; });
  return std::min(1 + static_cast<int>(more), missing);
}

}  // namespace glimtor
