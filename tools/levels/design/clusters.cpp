/*
 * Draws the round patterns that surround a centre piece. PaintCluster walks the rings from the
 * inside out and asks a pattern for the ink at each Place. The families differ in that pattern,
 * whose few numbers are rolled once beforehand so that the whole cluster agrees on them. Phase
 * makes the inks repeat with the canvas's fold, so centre, fold and an empty board must be set
 * before a family draws.
 */
#include <map>

#include "levels/design/families.h"

namespace glimtor::levels {
namespace {

constexpr int kRings = 4;

/// A cell of a cluster: `along` cells past corner `side` (0 to 5) of ring `ring` (from 1).
struct Place {
  int ring, side, along;

  // Counts to the nearer corner: on ring 4 the cells give 0, 1, 2, 1.
  int FromCorner() const { return std::min(along, ring - along); }
  /// The side whose corner is nearest.
  int Corner() const { return (side + (2 * along > ring)) % 6; }
};

void PaintCluster(Canvas& c, const std::function<int(Place)>& pattern) {
  for (int ring = 1; ring <= kRings; ++ring) {
    // Starts `ring` cells right of the centre; `ring` steps along each of six directions close the
    // loop. The centre itself is left to the caller.
    Cell cell{c.centre.row, c.centre.col + ring};
    for (int side = 0; side < 6; ++side) {
      for (int along = 0; along < ring; ++along) {
        if (hex::Distance(cell, c.centre) <= ClusterRadius(c.mode))
          c.board.Put(cell, c.Color(pattern({ring, side, along})));
        // Steps even when the cell was out of reach, or the rest of the ring would be misplaced.
        cell = hex::Step(cell, hex::kDirections[(side + 2) % 6]);
      }
    }
  }
}

/// Which of the sides in one repeat of the pattern this is.
int Phase(const Canvas& c, int side) { return side % (6 / c.fold); }

void Target(Canvas& c) {
  const int step = c.Roll(1, 2), split = c.Roll(0, 3), rim = c.Roll(3, 4);
  PaintCluster(c, [&](Place p) {
    // Rim 3 leaves just the middle cell of each side on ring 4, while rim 4 cuts nothing. The
    // split ring gets one ink all round; split 0 matches no ring.
    return p.ring > rim && p.FromCorner() < 2
               ? kBlank
               : p.ring * step + (p.ring == split ? 0 : Phase(c, p.side) * (3 - step));
  });
}

void Pinwheel(Canvas& c) {
  const int twist = c.Roll(0, 2), hub = c.Roll(1, 3), notch = c.Roll(1, 4), step = c.Roll(1, 3);
  PaintCluster(c, [&](Place p) {
    if (p.ring == kRings && p.along >= notch) return kBlank;
    // The integer division hands the end of a side to the next blade, more of it as the twist
    // grows: on ring 4 with twist 2 the shift is 3, so cells 1 to 3 move on. Blade 6 is side 0
    // again through Phase.
    const int blade = p.side + (p.along + twist * (p.ring - 1) / 2) / p.ring;
    return Phase(c, blade) + (p.ring <= hub ? step : 0);
  });
}

void Petals(Canvas& c) {
  const int heart = c.Roll(1, 2), vein = c.Roll(0, 3), tip = c.Roll(1, 3);
  PaintCluster(c, [&](Place p) {
    if (p.ring <= heart) return p.ring == 1 ? Phase(c, p.side) + tip : 3;
    if (p.along == 0) return vein == 0 ? kBlank : vein + 1;
    return Phase(c, p.side) + (p.ring == kRings ? tip - 1 : 0);
  });
}

void Snowflake(Canvas& c) {
  const int core = c.Roll(1, 2), arms = c.Roll(1, 3), tips = c.Roll(0, 3);
  PaintCluster(c, [&](Place p) {
    if (p.ring <= core) return Phase(c, p.Corner()) + p.ring;
    if (p.along == 0) return Phase(c, p.side) + arms;
    if (p.ring == 2) return 0;
    // The cells on both sides of an arm's tip share an ink, because Corner counts the last cell of
    // a side to the next one.
    return p.ring == kRings && p.FromCorner() == 1 ? Phase(c, p.Corner()) + tips : kBlank;
  });
}

void Wheel(Canvas& c) {
  const int rim = c.Roll(1, 3), spoke = c.Roll(0, 2), cog = c.Roll(1, 2), step = c.Roll(0, 2);
  PaintCluster(c, [&](Place p) {
    if (p.ring == 1) return Phase(c, p.side);
    if (p.ring == 2) return p.along == 0 ? Phase(c, p.side) + spoke : kBlank;
    if (p.ring == 3) return Phase(c, p.Corner()) + rim;
    // Cog 1 puts a pair of teeth on each side, cog 2 a single one in the middle.
    return p.FromCorner() == cog ? Phase(c, p.Corner()) + rim + step : kBlank;
  });
}

void Star(Canvas& c) {
  const int points = c.Roll(1, 3), inner = c.Roll(0, 3), ground = c.Roll(0, 2);
  PaintCluster(c, [&](Place p) {
    if (p.ring == 1) return Phase(c, p.side) + inner;
    if (p.ring == 2) return p.along == 0 ? 0 : Phase(c, p.side) + points;
    // A point is two cells wide on ring 3 and one on ring 4.
    if (p.FromCorner() >= p.ring - 2) return Phase(c, p.side) + points;
    return ground == 0 || p.ring == kRings ? kBlank : ground - 1;
  });
}

/// One wedge of small patches, mirrored and turned.
void Kaleidoscope(Canvas& c) {
  std::map<std::array<int, 3>, int> inks;
  const int outline = c.Roll(0, 2);
  PaintCluster(c, [&](Place p) {
    if (p.ring == kRings && p.FromCorner() == outline) return kBlank;
    const int phase = Phase(c, p.Corner());
    // Cells that mirror or turn into each other share a key and thus an ink. The middle cell of a
    // ring 2 side is equally near two corners, so it takes phase 0 instead of favouring one.
    const std::array patch{p.ring, p.ring == kRings ? 1 : p.FromCorner(),
                           2 * p.along == p.ring && p.ring == 2 ? 0 : phase};
    if (!inks.contains(patch)) {
      // The inner ring has been inked already. Half the time its ink is carried outwards, which
      // makes larger patches.
      const auto inward = inks.find({p.ring - 1, patch[1], patch[2]});
      inks[patch] = inward != inks.end() && c.dice.Chance(0.5f) ? inward->second : c.Roll(0, c.Colors() - 1);
    }
    return inks[patch];
  });
}

constexpr auto kClusters = std::to_array<Family>({
    {"target", Target, IsRoundMode},
    {"pinwheel", Pinwheel, IsRoundMode},
    {"petals", Petals, IsRoundMode},
    {"snowflake", Snowflake, IsRoundMode},
    {"wheel", Wheel, IsRoundMode},
    {"star", Star, IsRoundMode},
    {"kaleidoscope", Kaleidoscope, IsRoundMode},
});

}  // namespace

std::span<const Family> Clusters() { return kClusters; }

}  // namespace glimtor::levels
