#pragma once

/// The ids of the local notifications.
namespace glimtor::notice {

inline constexpr int kNewLife = 1;
inline constexpr int kRewardGameEnds = 3;
inline constexpr int kUnlimitedLivesEnd = 4;

}  // namespace glimtor::notice
