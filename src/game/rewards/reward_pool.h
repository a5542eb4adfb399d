/*
 * Draws one gift from a fixed table, with a generator made anew for each call.
 */
#pragma once

#include <array>

#include "engine/core/random.h"
#include "game/common/gift.h"

namespace glimtor {

/// The gifts that chests hold.
struct RewardPool {
  // Keep the size equal to the rows: with fewer than 15, default gifts fill the rest and could be
  // drawn.
  static constexpr std::array<Gift, 15> Rewards{{
      {4, 6005, 1, 0},
      {4, 0, 0, 1},
      {3, 0, 0, 1},
      {3, 0, 1, 0},
      {2, 6005, 1, 0},
      {2, 0, 0, 1},
      {2, 6005, 0, 1},
      {3, 0, 1, 1},
      {4, 6010, 1, 1},
      {2, 0, 1, 1},
      {2, 6005, 0, 1},
      {2, 0, 0, 1},
      {3, 0, 1, 0},
      {3, 6010, 0, 1},
      {1, 0, 2, 0},
  }};

  static Gift generateReward() { return engine::Random().Pick(Rewards); }
};

}  // namespace glimtor
