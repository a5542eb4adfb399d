#pragma once

#include <algorithm>
#include <array>

namespace glimtor {

/// The main levels at which a reward game can open.
inline constexpr std::array<int, 41> kRewardGameLevels{
    40,   100,  140,  170,  200,  250,  300,  350,  400,  450,  500,  550,  600,  650,
    700,  750,  800,  850,  900,  950,  1000, 1050, 1100, 1150, 1200, 1250, 1300, 1350,
    1400, 1450, 1500, 1550, 1600, 1650, 1700, 1750, 1800, 1850, 1900, 1950, 2000};

/// How long a reward game stays open.
inline constexpr double kRewardGameSeconds = 259200;

/// The odd "RG_number" of the game that opens at this level, or 0. The first game has two levels, the next
/// nine have three each and the last six two.
constexpr int RewardGameOpenedAt(int level) {
  const auto found = std::ranges::find(kRewardGameLevels, level);
  if (found == kRewardGameLevels.end()) return 0;
  constexpr int kFirstOfLastSix = 29;
  const int index = static_cast<int>(found - kRewardGameLevels.begin());
  const int game = index < kFirstOfLastSix ? (index + 1) / 3 + 1 : (index - kFirstOfLastSix) / 2 + 11;
  return 2 * game - 1;
}

constexpr bool isRewardGameLevel(int level) { return std::ranges::binary_search(kRewardGameLevels, level); }

}  // namespace glimtor
