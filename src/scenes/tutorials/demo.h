#pragma once

#include <array>
#include <string_view>

#include "game/common/common.h"

namespace glimtor {

/// A few bubbles and one shot, which a lesson plays over and over. The rows have seven cells, the middle one
/// six, each a letter:
///
///     b g r v y   a plain bubble       B G R V Y   one that pops       f   one that falls
///     #   the special bubble           *   it pops                     ?   it turns into `after`
///     x   where the shot lands         .   nothing
struct Demo {
  enum class Shot { kPops, kStays, kBanks, kRebounds };

  std::array<std::string_view, 3> rows;
  std::string_view special;
  std::string_view shot = "balls/red";
  Shot path = Shot::kPops;
  /// Also rises from the shot where no bubble turns into it.
  std::string_view after;
};

inline constexpr Vec2 kDemoSize{490, 350};

void AddDemo(Node panel, Vec2 at, const Demo& demo);

}  // namespace glimtor
