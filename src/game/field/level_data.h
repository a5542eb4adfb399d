#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/per_launch.h"
#include "game/field/level_file.h"

namespace glimtor {

/// The level being played. A value that a level's file does not name stays as the level before left it.
struct LevelData {
  template <class T>
  using Value = engine::PerLaunch<T>;
  using Map = decltype(LevelFile::map);

  static int LimitAmount() { return limitAmount; }
  static void SetLimitAmount(int shots) { limitAmount = std::max(shots, 0); }
  static void AddShots(int change) { SetLimitAmount(limitAmount + change); }

  static inline Value<Map> map;
  static inline Value<ModeGame> mode;
  /// The shots left. Write it through `SetLimitAmount`.
  static inline Value<int> limitAmount{40};
  /// The level's plain colours, in the order in which its map first names them.
  static inline Value<std::vector<BallColor>> colorsDict;
  static inline Value<int> colors;
  static inline Value<int> star1;
  static inline Value<int> star2;
  static inline Value<int> star3;
  /// A Rounded level has the milk in its middle, not the windmill.
  static inline Value<bool> milkCentre;
};

}  // namespace glimtor
