/*
 * Splits the option at the "x" and turns each part into a checked side, width first.
 */
#include "engine/host/screen_size.h"

#include <fmt/core.h>

#include "engine/core/startup_error.h"
#include "engine/core/text.h"

namespace engine {

Vec2 ParseScreenSize(std::string_view text) {
  constexpr int kShortestSide = 64;
  constexpr int kLongestSide = 8192;
  const std::vector<std::string> sides = Split(text, "x");
  const auto side = [&](int index) {
    // Anything but two parts, or a part that is no number, counts as 0 and so fails the range
    // check: "720" throws, "64x8192" just passes.
    const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
    if (pixels < kShortestSide || pixels > kLongestSide) {
      throw StartupError(fmt::format("--size takes WIDTHxHEIGHT, each from {} to {}, not {}", kShortestSide,
                                     kLongestSide, text));
    }
    return static_cast<float>(pixels);
  };
  return {side(0), side(1)};
}

}  // namespace engine
