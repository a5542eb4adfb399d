#pragma once

namespace glimtor {

/// Physics layers.
namespace layer {
inline constexpr int kDefault = 0;  // Also a ball that is being popped; it meets nothing.
inline constexpr int kBorder = 8;
inline constexpr int kBall = 9;
inline constexpr int kMesh = 10;
inline constexpr int kTopBorder = 11;
inline constexpr int kPot = 12;
inline constexpr int kFallingBall = 13;
inline constexpr int kLosingZone = 14;
inline constexpr int kBug = 15;
inline constexpr int kBottomBorder = 16;
inline constexpr int kLauncherBall = 17;
inline constexpr int kButterfly = 18;
}  // namespace layer

/// Sorting layers, from the back to the front.
namespace sorting {
inline constexpr int kBackground = -20;
inline constexpr int kScenery = -10;
inline constexpr int kDefault = 0;
inline constexpr int kBall = 10;
inline constexpr int kForeground = 20;
inline constexpr int kEffects = 30;
inline constexpr int kInterface = 40;
inline constexpr int kPopup = 50;
inline constexpr int kFlyIn = 60;  // Also counters that stay above the popups.
inline constexpr int kLoading = 70;
inline constexpr int kSystem = 80;
}  // namespace sorting

}  // namespace glimtor
