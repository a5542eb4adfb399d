#pragma once

#include <span>
#include <string_view>

#include "levels/design/canvas.h"

namespace glimtor::levels {

constexpr bool HangsFromTop(ModeGame mode) { return !IsRoundMode(mode); }

/// One kind of pattern, which draws a different level for every roll of the dice.
struct Family {
  std::string_view name;
  void (*draw)(Canvas&);
  bool (*suits)(ModeGame) = HangsFromTop;
  int weight = 1;  ///< How often it is dealt.
};

/// Fill a panel of any height from side to side.
std::span<const Family> Tilings();
/// Open shapes that hang below a tiling.
std::span<const Family> Figures();
/// Drawings that hang below a tiling. They bring their own colours and height.
std::span<const Family> Pictures();
/// For the round modes. The last one never runs out of new patterns.
std::span<const Family> Clusters();

}  // namespace glimtor::levels
