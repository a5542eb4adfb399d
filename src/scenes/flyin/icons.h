#pragma once

#include "game/common/common.h"
#include "scenes/kit/buttons.h"

namespace glimtor {

namespace icon {
inline constexpr std::string_view kCoin = "icons/coin";
inline constexpr std::string_view kHeart = "icons/heart";
inline constexpr std::string_view kEndlessHeart = "icons/heart-infinite";
inline constexpr std::string_view kFireBall = "icons/booster-fire-ball";
inline constexpr std::string_view kColorBall = "icons/booster-color-ball";
inline constexpr std::string_view kBomb = "icons/booster-bomb";
}  // namespace icon

/// A prize ("Icon") before a glow, which leaves sparks behind when it moves.
void DressAsPrize(Node object, std::string_view sprite, float size);
/// Turning golden light, for a dimmed screen.
void AddSunburst(Node object, float size);
/// The amount at the foot of a prize of that size.
kit::LabelHandle AddAmount(Node prize, std::string_view name, float size);

// Hidden at first, they pop in across the foot of a screen.
kit::ButtonHandle AddClaimButton(Node parent, std::string_view name, float y);
/// "Double": the same prize twice, for a video.
kit::ButtonHandle AddDoubleButton(Node parent, float y);

}  // namespace glimtor
