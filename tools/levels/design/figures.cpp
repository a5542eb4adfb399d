/*
 * Draws hanging shapes by turning coordinates into ink numbers. A drawing function first rolls its
 * few sizes, then either stamps balls with the helpers or hands the canvas a function that answers
 * with the ink of a cell or kBlank. Columns count outward from the axis at x 0, two to a ball, so
 * a cell exists where x + y is even, and much of the arithmetic here serves to keep that sum even.
 * The table at the end pairs the functions with the modes they suit.
 */
#include "levels/design/families.h"

namespace glimtor::levels {
namespace {

/// A string of balls from row `from` down to just above row `to`.
void Stem(Canvas& c, int x, int from, int to, int ink) {
  // Rows where x + y is odd are moved one to the right, so the string zigzags between x and x + 1.
  for (int y = from; y < to; ++y) c.Dot(x + Mod(x + y, 2), y, ink);
}

/// A hexagon with another ink in each ring.
void Medallion(Canvas& c, int x, int y, int radius, int ink) {
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -2 * radius; dx <= 2 * radius; ++dx) {
      if (Ring(dx, dy) <= radius) c.Dot(x + dx, y + dy, ink + Ring(dx, dy));
    }
  }
  c.Spot(x, y);
}

/// A triangle of `size` rows that points down; `x + y + size` must be odd.
void Pennant(Canvas& c, int x, int y, int size, int ink) {
  for (int dy = 0; dy < size; ++dy) {
    for (int dx = dy + 1 - size; dx < size - dy; dx += 2) c.Dot(x + dx, y + dy, ink);
  }
}

/// Each bunch drops with one shot at its stalk.
void Bunches(Canvas& c) {
  const int aside = c.Roll(6, 7), size = c.Roll(3, 4);
  for (const int x : {0, aside}) {
    int y = 0;
    // The stalk may still grow by one below; the strict comparison leaves that row free, so the
    // tip stays inside the height.
    for (int ink = x == 0 ? 0 : 1, stalk = x == 0 ? c.Roll(4, 5) : c.Roll(1, 2); y + stalk + size < c.height;
         stalk = 2, ++ink) {
      // Makes x + y + size odd where the bunch starts, as Pennant requires.
      stalk += Mod(x + y + stalk + size + 1, 2);
      Stem(c, x, y, y + stalk, 0);
      y += stalk;
      // Ink 0 belongs to the stalks, so the bunches take inks 1 to Colors() - 1 and do not match
      // what holds them.
      Pennant(c, x, y, size, 1 + Mod(ink, c.Colors() - 1));
      Pennant(c, x, y + 2, size - 2, 1 + Mod(ink + 1, c.Colors() - 1));
      c.Spot(x, y + size - 3);
      y += size;
    }
  }
}

void Lanterns(Canvas& c) {
  const int aside = c.Roll(7, 8), step = c.Roll(1, 2), drop = 2 * c.Roll(1, 2);
  // A medallion centred on row 4 fills rows 2 to 6, one stem ball takes row 7, and the next
  // medallion starts on row 8. The rings use `ink` to `ink + 2`, so the stem takes `ink + 3`.
  for (int y = drop, from = 0, ink = 0; y + 2 < c.height; from = y + 3, y += 6, ink += step) {
    Stem(c, 0, from, y - 2, ink + 3);
    Medallion(c, 0, y, 2, ink);
  }
  for (int y = 2 + aside % 2, from = 0, ink = 1; y + 3 < c.height; from = y + 2, y += 4, ink += step) {
    Stem(c, aside, from, y - 1, ink + 2);
    Medallion(c, aside, y, 1, ink);
  }
}

void Garlands(Canvas& c) {
  const int period = c.Roll(4, 5), bead = c.Roll(3, 5), sag = c.Roll(2, 3);
  c.PaintMirrored([&](int x, int y) {
    // A swag sinks one row for every `sag` columns towards the axis, so a larger `sag` hangs
    // flatter: at 2 the middle lies 5 rows below the ends, at 3 it lies 3.
    const int along = y - (10 - std::min(x, 10)) / sag, swag = Div(along, period);
    const int swags = std::max((c.height - 10 / sag - 2) / period + 1, 1);
    if (x >= 9 && y < (swags - 1) * period + 2) return y / period + 2;
    if (swag < 0 || swag >= swags || Mod(along, period) >= 2) return kBlank;
    return swag + (x + bead / 2) / bead;
  });
  for (int y = 10 / sag; y < c.height; y += period) c.Spot(0, y + y % 2);
}

/// Shelves hide the trunk from a straight shot.
void Pockets(Canvas& c) {
  const int period = c.Roll(5, 6), reach = c.Roll(6, 7), trunk = c.Roll(1, 3),
            tiers = std::max(c.height / period, 1);
  c.PaintMirrored([&](int x, int y) {
    const int tier = y / period, down = y % period;
    if (tier >= tiers) return kBlank;
    if (down >= period - 2) return x <= reach ? tier + 1 + (x + 1) / 3 % 2 : kBlank;
    if (down == period - 3 && x >= reach - 1 && x <= reach) return tier + 1;
    return x <= trunk ? tier : kBlank;
  });
  // Rounds the shelf's first row down to an even one, where the axis has a cell: period 5 puts the
  // first spot on row 2, just above the shelf on rows 3 and 4.
  for (int tier = 1; tier <= tiers; ++tier) c.Spot(0, (tier * period - 2) / 2 * 2);
}

void Icicles(Canvas& c) {
  const int pitch = c.Roll(4, 5), bead = c.Roll(2, 3), slope = c.Roll(2, 3), longest = c.Roll(0, 2);
  c.PaintMirrored([&](int x, int y) {
    // A column belongs to its nearest icicle. With height 12, slope 3 and `longest` 1, icicles 0
    // and 2 are 9 rows long.
    const int icicle = (x + pitch / 2) / pitch, length = c.height - slope * std::abs(icicle - longest);
    const int half = y < length / 2 ? 2 : 1;
    return y < length && std::abs(x - icicle * pitch) <= half ? y / bead + 2 * icicle : kBlank;
  });
}

void Hourglass(Canvas& c) {
  const int waist = c.Roll(2, 4), run = c.Roll(4, 6), thick = c.Roll(1, 2), way = c.Roll(0, 1) * 2 - 1;
  c.PaintMirrored([&](int x, int y) {
    const int half = waist + Zigzag(y + run, run);
    return x > half ? kBlank : (half - x) / (2 * thick) + way * (y / run);
  });
  for (int y = 0; y < c.height; y += 2 * run) c.Spot(0, y);
}

void Arches(Canvas& c) {
  const int opening = c.Roll(2, 3), foot = c.Roll(4, 6), stone = c.Roll(3, 6);
  c.PaintMirrored([&](int x, int y) {
    // From the foot down, (x + 1) / 2 repeats the rings of the centre's own row, so the legs
    // continue the arch without a jump.
    const int ring = y < foot ? Ring(x, y - foot) : (x + 1) / 2;
    if (ring < opening || y >= foot + stone) return kBlank;
    return ring + (y > foot ? 2 : 0);
  });
  c.Spot(0, (foot - opening) / 2 * 2);
  c.Spot(8, foot / 2 * 2);
}

void Colonnade(Canvas& c) {
  const int storey = c.Roll(5, 6), pitch = c.Roll(7, 9), shift = c.Roll(0, 1),
            storeys = std::max(c.height / storey, 1);
  c.PaintMirrored([&](int x, int y) {
    const int down = y % storey, floor = y / storey;
    const int fromPillar = Zigzag(2 * x + (floor + shift) % 2 * pitch, pitch) / 2;
    if (floor >= storeys) return kBlank;
    // The top row of a floor is an unbroken beam, from which the pillars of that floor hang.
    if (down == 0) return 2 * floor + (x + 2) / 5 % 2 * 2;
    return fromPillar <= std::max(3 - down, 1) ? 2 * floor + 1 + 2 * (down > 2) : kBlank;
  });
}

void Windows(Canvas& c) {
  const int aside = c.Roll(5, 6), period = 2 * c.Roll(2, 3), first = 2 + aside % 2, step = c.Roll(1, 2);
  c.PaintMirrored([&](int x, int y) {
    // Adding half a period picks the nearest row of windows. With `first` 2, period 4 and height
    // 12, storey 2 would centre on row 10 and is left out, so the pattern ends on row 7.
    const int storey = Div(y - first + period / 2, period),
              ring = Ring(x - aside, y - first - storey * period);
    if (storey > 0 && first + storey * period + 2 >= c.height) return kBlank;
    return ring < 2 ? kBlank : ring + step * storey;
  });
  for (int y = 2; y < c.height; y += period) c.Spot(0, y);
}

void Serpent(Canvas& c) {
  const int run = c.Roll(4, 6), way = c.Roll(0, 1) * 2 - 1, girth = c.Roll(3, 4), bead = c.Roll(1, 2);
  c.Paint([&](int x, int y) {
    const int off = way * x - (Zigzag(y, run) * 12 / run - 6);
    return std::abs(off) > girth + 1 ? kBlank : y / (bead + 1) + (std::abs(off) <= 1 ? 2 : 0);
  });
}

void Ladder(Canvas& c) {
  const int rail = c.Roll(5, 8), period = c.Roll(3, 4), rungs = c.height / period;
  c.PaintMirrored([&](int x, int y) {
    if (x > rail + 2 || y >= rungs * period) return kBlank;
    if (x >= rail) return y / period;
    return y % period >= 2 ? y / period + 2 : kBlank;
  });
  for (int y = 2; y < c.height; y += period) c.Spot(y % 2, y);
}

void Net(Canvas& c) {
  // The trailing / 2 * 2 keeps `shift` even: 2 for size 6, 4 for size 8. As x + y and `size` are
  // even too, an odd shift would leave no cell on a string.
  const int size = 2 * c.Roll(3, 4), shift = size / 2 * c.Roll(0, 1) / 2 * 2, step = c.Roll(1, 2);
  c.PaintMirrored([&](int x, int y) {
    const bool string = Mod(y + x + shift, size) == 0 || Mod(y - x + shift, size) == 0;
    return string && y + x / 3 < c.height ? step * ((y + shift + size / 4) / (size / 2)) : kBlank;
  });
}

void Bunting(Canvas& c) {
  const int size = c.Roll(3, 4), step = c.Roll(1, 2), tiers = std::min(c.height / size, 3);
  for (int tier = 0; tier < tiers; ++tier) {
    const int y = tier * size, first = (tier + 1) % 2 * size, parity = Mod(first + y + size + 1, 2);
    for (int x = first + parity, flag = 0; x <= 10 - tier * 2; x += 2 * size, ++flag) {
      Pennant(c, x, y, size, tier * step + 2 * flag);
      c.Spot(x, y + size - 3);
    }
    for (int x = 0; x <= 11 - tier * 2; ++x) c.Dot(x, y, tier * step + 1);
  }
}

/// Each medallion hangs from the key or the web at its heart.
void Islands(Canvas& c) {
  const int aside = c.Roll(6, 8), radius = aside == 6 ? 1 : c.Roll(1, 2), step = c.Roll(1, 2);
  const auto island = [&](int x, int y, int size, int ink) {
    if (y + size >= c.height) return;
    Medallion(c, x, y, size, ink);
    const BallColor pin =
        Coloured(c.mode == ModeGame::Key ? BallColor::keyred : BallColor::FixedBallblue, c.Color(ink));
    for (const Cell heart : c.Twins(c.At(x, y))) c.board.Put(heart, pin);
  };
  for (int y = 2, ink = 0; y < c.height; y += 6, ink += step) {
    island(aside, y + aside % 2, 1, ink);
    island(0, y + 2, radius, ink + 2);
  }
}

// Islands touch nothing above them, so they need a mode whose goal balls can hold them up.
constexpr bool HasPins(ModeGame mode) { return mode == ModeGame::Key || mode == ModeGame::SpiderWeb; }

// An entry without a mode test falls back on HangsFromTop. The weight comes after the test in
// Family, so it cannot be given without one.
constexpr auto kFigures = std::to_array<Family>({
    {"bunches", Bunches, IsWallMode, 2},
    {"lanterns", Lanterns, IsWallMode},
    {"garlands", Garlands, IsWallMode},
    {"pockets", Pockets, IsWallMode, 2},
    {"icicles", Icicles},
    {"hourglass", Hourglass},
    {"arches", Arches},
    {"colonnade", Colonnade, IsWallMode},
    {"windows", Windows, IsWallMode},
    {"serpent", Serpent, IsWallMode},
    {"ladder", Ladder},
    {"net", Net, IsWallMode},
    {"bunting", Bunting},
    {"islands", Islands, HasPins},
});

}  // namespace

std::span<const Family> Figures() { return kFigures; }

}  // namespace glimtor::levels
