#pragma once

#include <algorithm>
#include <array>

namespace glimtor {

/// The main levels at which a reward game can open.
inline constexpr std::array<int, 41> kRewardGameLevels{
    40,   100,  140,  170,  200,  250,  300,  350,  400,  450,  500,  550,  600,  650,
    700,  750,  800,  850,  900,  950,  1000, 1050, 1100, 1150, 1200, 1250, 1300, 1350,
    1400, 1450, 1500, 1550, 1600, 1650, 1700, 1750, 1800, 1850, 1900, 1950, 2000};

constexpr bool isRewardGameLevel(int level) { return std::ranges::binary_search(kRewardGameLevels, level); }

}  // namespace glimtor
