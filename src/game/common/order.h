#pragma once

/// Places in the order of wake, start and update. A class without one has 0, and so comes after these.
namespace glimtor::order {

inline constexpr int kServices =
    -90;  // Holders that others ask as they wake: popup queue, sounds, analytics.
inline constexpr int kPlayerState = -80;
inline constexpr int kGamePlay = -70;
inline constexpr int kBackground = -60;
inline constexpr int kMainscript = -50;
inline constexpr int kCreatorBall = -40;
inline constexpr int kBall = -30;
inline constexpr int kAimLine = 10;  // After everyone who reads its `draw` flag in the frame of a release.

}  // namespace glimtor::order
