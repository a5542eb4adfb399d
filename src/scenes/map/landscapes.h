/*
 * Tables of the sprite sheets and path colours for stretches of map, fixed at compile time.
 */
#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"

namespace glimtor {

/// The look of a stretch of map. Every sheet has the same sprite names.
struct Landscape {
  // Not owned, so the text must outlive the landscape, as the literals below do.
  const char* sheet;
  engine::Color pathEdge;
  engine::Color pathFill;
  engine::Color pathDots;

  constexpr Landscape(const char* sheet, unsigned edge, unsigned fill, unsigned dots)
      : sheet(sheet),
        pathEdge(engine::Color::Hex(edge)),
        pathFill(engine::Color::Hex(fill)),
        pathDots(engine::Color::Hex(dots)) {}

  // The brackets make a std::string of "/" and the name first, as two C strings cannot be added.
  // On "map-snow", the name "dot" gives "map-snow/dot".
  std::string Sprite(const std::string& name) const { return sheet + ("/" + name); }
};

// The 6 must match the list: a longer one does not compile, nor does a shorter one, as Landscape
// has no default constructor.
inline constexpr std::array<Landscape, 6> kMainLandscapes{{{"map-meadow", 0xD09A54, 0xFFE4A4, 0xF59A2A},
                                                           {"map-autumn", 0xA8703C, 0xFFE8B8, 0xE8702A},
                                                           {"map-seaside", 0xB8783C, 0xFFFAF0, 0x24B4BC},
                                                           {"map-canyon", 0xB8643C, 0xFFF0CC, 0xE8602C},
                                                           {"map-snow", 0x7C9CD8, 0xC8E8FF, 0x4C8CE8},
                                                           {"map-candy", 0xA85C48, 0xFFE8D0, 0xEE3A7C}}};

/// For the even and the odd reward games.
inline constexpr std::array<Landscape, 2> kRewardLandscapes{
    {{"map-reward-2", 0x6C78C8, 0xFFF6E8, 0xFF4C60}, {"map-reward-1", 0xD09A54, 0xFFF0C0, 0xFF5470}}};

}  // namespace glimtor
