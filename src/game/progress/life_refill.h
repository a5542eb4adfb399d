#pragma once

namespace glimtor {

inline constexpr int kSecondsPerLife = 900;

/// The lives that come back in one stretch of time, be it a frame or an absence, to a player who lacks
/// `missing`. `ranOut` says whether the countdown to the next life ended in that stretch.
int LivesRegained(double secondsPassed, int missing, bool ranOut);

}  // namespace glimtor
