#pragma once

#include <array>
#include <string_view>

namespace glimtor {

/// The first three are stocks; the last two are chosen for one level.
enum class BoostType { FiveBallsBoost, ColorBallBoost, FireBallBoost, AimBoost, ExtraSwitchBallsBoost };

/// Also the preference key of its stock, and the name of its button.
constexpr std::string_view NameOf(BoostType type) {
  constexpr std::array kNames{"FiveBallsBoost", "ColorBallBoost", "FireBallBoost", "AimBoost",
                              "ExtraSwitchBallsBoost"};
  return kNames[static_cast<int>(type)];
}

/// What the five-balls booster and a continue of the extra-shots offer add to the shots left.
inline constexpr int kExtraShots = 3;

}  // namespace glimtor
