/*
 * Draws the repeating patterns that levels are cut from. Each pattern first rolls its measures,
 * then hands the canvas a formula that turns x and y into a colour index, and some finally mark
 * the centres of their motifs with Spot. The rolls come before the painting so that one set of
 * measures holds for the whole canvas. Tilings hands the patterns out as a table of names and
 * functions.
 */
#include <cmath>
#include <numbers>

#include "levels/design/families.h"

// Where a pattern has two indices, `a + 2 * b` keeps neighbouring tiles apart in four or five colours.
namespace glimtor::levels {
namespace {

int EitherWay(Canvas& c) { return c.dice.Chance(0.5f) ? 1 : -1; }

/// The angle from straight down, in half turns.
float Bearing(int x, int y) {
  // The arguments of atan2 are swapped, x before y, which puts zero straight down: level to the
  // side is 0.5 or -0.5, straight up is 1. x counts half cells, hence the halved width.
  return std::atan2(static_cast<float>(x) * hex::kCellWidth / 2, static_cast<float>(y) * hex::kRowHeight) /
         std::numbers::pi_v<float>;
}

void Stripes(Canvas& c) {
  const int thick = c.Roll(1, 2), middle = c.Roll(3, 7);
  c.PaintMirrored([&](int x, int y) { return y / thick + (x > middle ? 2 : 0); });
}

void Chevrons(Canvas& c) {
  const int way = EitherWay(c), thick = c.Roll(1, 2), peak = c.dice.Pick(std::array{4, 6, 12});
  // With way at -1 the sum can fall below zero, where a plain division would round towards zero
  // and make the band there too wide.
  c.PaintMirrored([&](int x, int y) { return Div(y + way * Zigzag(x, peak), 2 * thick); });
}

void Herringbone(Canvas& c) {
  const int run = c.Roll(3, 5), thick = c.Roll(1, 2), way = EitherWay(c);
  c.Paint([&](int x, int y) { return Div(x + way * Zigzag(y, run), 2 * thick) + y / (2 * run) * 2; });
}

void Columns(Canvas& c) {
  const int width = c.Roll(2, 4), length = c.Roll(3, 5), stagger = c.Roll(0, 2);
  c.PaintMirrored([&](int x, int y) {
    // Adding half a width centres column 0 on x = 0: with width 4, x from 0 to 1 is column 0 and 2
    // to 5 is column 1. Odd columns change colour stagger rows sooner.
    const int column = (x + width / 2) / width;
    return column + 2 * ((y + column % 2 * stagger) / length);
  });
}

void Bricks(Canvas& c) {
  const int width = 2 * c.Roll(2, 3), thick = c.Roll(1, 2);
  c.PaintMirrored([&](int x, int y) {
    // The width is even, so every other course shifts by a whole half brick, 2 or 3.
    const int course = y / thick;
    return (x + course % 2 * width / 2) / width + 2 * course + course / 2 * (c.Colors() == 3);
  });
}

void Rings(Canvas& c) {
  const int period = 2 * c.Roll(3, 5), first = 2 * c.Roll(1, 2), step = c.Roll(1, 2);
  c.PaintMirrored([&](int x, int y) {
    // Finds the nearest centre. With first 2 and period 8, row 5 still belongs to motif 0, and row
    // 6 to motif 1, whose centre is row 10. With first 4 and period 6, row 0 belongs to motif -1.
    const int motif = Div(y - first + period / 2, period);
    return Ring(x, y - first - motif * period) + step * motif;
  });
  for (int y = first; y < c.height; y += period) c.Spot(0, y);
}

void Eyes(Canvas& c) {
  // first takes the parity of aside, 3 for 5 and 2 for 6, and the even period keeps it, so x + y
  // is even at every centre.
  const int aside = c.Roll(5, 6), period = 2 * c.Roll(2, 3), first = 2 + aside % 2, step = c.Roll(1, 2);
  c.PaintMirrored([&](int x, int y) {
    const int motif = Div(y - first + period / 2, period);
    return Ring(x - aside, y - first - motif * period) + step * motif;
  });
  for (int y = first; y < c.height; y += period) c.Spot(aside, y);
}

/// Flowers of seven balls in staggered rows, with other balls between them.
void Flowers(Canvas& c) {
  const int aside = c.Roll(5, 7), period = aside == 5 ? 6 : 4 + 2 * c.Roll(0, 1);
  const bool hearts = c.dice.Chance(0.6f);
  c.PaintMirrored([&](int, int y) { return y / period % 2 == 0 || c.Colors() < 5 ? 0 : 4; });
  const auto flower = [&](int x, int y, int turn) {
    // Petals and hearts use the indices 1 to 3 at most, which never meet the 0 and 4 of the
    // background.
    const int petals = std::min(c.Colors() - 1, 3);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        if (Ring(dx, dy) <= 1) c.Dot(x + dx, y + dy, 1 + (turn + (hearts && dx == 0 && dy == 0)) % petals);
      }
    }
    c.Spot(x, y);
  };
  // Runs on past the bottom, because a flower centred one row below it still reaches the last row
  // with its upper petals.
  for (int y = 0, turn = 0; y < c.height + period; y += period, turn += 2) {
    flower(0, y, turn);
    // The last term makes x + y even: aside 6 with period 6 would land 3 rows down, and is moved
    // up to 2.
    flower(aside, y + period / 2 - (aside + period / 2) % 2, turn + 1);
    if (aside == 5) flower(10, y, turn);
  }
}

void Harlequin(Canvas& c) {
  const int size = 2 * c.Roll(2, 3), shift = 2 * c.Roll(0, 2);
  c.PaintMirrored([&](int x, int y) { return Div(y + x + shift, size) + 2 * Div(y - x + shift, size); });
  for (int y = 2 - shift; y < c.height && size == 6; y += size) c.Spot(0, y), c.Spot(6, y);
}

void Triangles(Canvas& c) {
  const int size = c.Roll(3, 4), shift = size * c.Roll(0, 1), step = c.Roll(1, 2);
  c.PaintMirrored([&](int x, int y) {
    const int band = y / size, along = x + shift + band * size;
    // Triangles that point down alternate between the offsets 0 and 2, and those between them take
    // 1, so neighbours in a band differ.
    const bool pointsDown = Zigzag(along, size) < size - y % size;
    return band * step * 2 + (pointsDown ? 2 * ((along + size) / (2 * size) % 2) : 1);
  });
}

void Waves(Canvas& c) {
  const int length = c.Roll(4, 7), swell = c.Roll(2, 3), way = EitherWay(c);
  c.PaintMirrored([&](int x, int y) {
    // Multiplies before it divides, since swell is less than length and swell / length alone would
    // be 0.
    return Div(y + way * (Zigzag(x, length) * swell / length), 2) + (x > length ? 2 : 0);
  });
}

void Sunburst(Canvas& c) {
  const int rays = c.Roll(4, 6), period = 2 * c.Roll(5, 6), reach = c.Roll(2, 3), first = 2 * c.Roll(1, 3);
  c.PaintMirrored([&](int x, int y) {
    const int motif = Div(y - first + period / 2, period), dy = y - first - motif * period,
              ring = Ring(x, dy);
    if (ring < 2) return motif;
    const int ray = static_cast<int>(Bearing(x, dy) * static_cast<float>(rays) + 0.5f);
    // Rays get motif + 1 up to motif + Colors() - 1, so they never share the index of the centre.
    // Beyond the reach each ray moves on by 2.
    return motif + 1 + Mod(ray + (ring > reach + 1 ? 2 : 0), c.Colors() - 1);
  });
  for (int y = first; y < c.height; y += period) c.Spot(0, y);
}

void Spiral(Canvas& c) {
  const int way = EitherWay(c), period = 2 * c.Roll(4, 6), first = 2 * c.Roll(1, 2);
  const float twist = c.dice.Between(0.5f, 0.8f), arms = static_cast<float>(c.Colors());
  c.Paint([&](int x, int y) {
    const int motif = Div(y - first + period / 2, period), dy = y - first - motif * period;
    const float radius = std::hypot(static_cast<float>(x) / 2, static_cast<float>(dy) * 0.87f);
    // A full turn adds as many steps as there are colours, so the jump straight up, where the
    // bearing goes from 1 to -1, is one whole round of colours. The floor keeps steps even below
    // zero.
    return static_cast<int>(std::floor(Bearing(way * x, dy) * arms / 2 + radius * twist)) + motif;
  });
  for (int y = first; y < c.height; y += period) c.Spot(0, y);
}

/// Filled diamonds between crossing ribbons.
void Argyle(Canvas& c) {
  const int size = 2 * c.Roll(3, 4), shift = 2 * c.Roll(0, 2);
  const bool twoRibbons = c.Colors() > 3 && c.dice.Chance(0.7f);
  c.PaintMirrored([&](int x, int y) {
    const int a = y + x + shift, b = y - x + shift, first = twoRibbons ? 2 : 1;
    if (Mod(a, size) == 0 || Mod(b, size) == 0) return twoRibbons ? (y + shift) / size % 2 : 0;
    // Starting at first keeps the diamonds off the ribbon indices.
    return first + Mod(Div(a, size) + Div(b, size), c.Colors() - first);
  });
  for (int y = size / 2 - shift; y < c.height; y += size) c.Spot(0, y), c.Spot(size / 2, y + size / 2);
}

void Scales(Canvas& c) {
  const int width = c.Roll(3, 5), drop = c.Roll(2, 3);
  c.PaintMirrored([&](int x, int y) {
    int course = y / drop;
    const bool inGap = y % drop == drop - 1 && Zigzag(x + course * width, width) >= width - 1;
    // In the last row of a course, the cells near the peak of the zigzag go to the next course,
    // which rounds off the scales.
    course += inGap;
    return (x + course % 2 * width + width) / (2 * width) + 2 * course - course % 2;
  });
}

void Frames(Canvas& c) {
  const int period = c.Roll(6, 9), step = c.Roll(1, 2), side = c.Roll(2, 3);
  c.PaintMirrored([&](int x, int y) {
    const int down = y % period;
    return std::min({down, period - 1 - down, (11 - x) / side}) + step * (y / period);
  });
  for (int y = period / 2; y < c.height; y += period) c.Spot(y % 2, y);
}

void Quilt(Canvas& c) {
  const int size = c.Roll(3, 4), width = c.Roll(4, 6);
  c.PaintMirrored([&](int x, int y) {
    const int patch = (x + width / 2) / width;
    // Plain patches use the indices 0 and 1, striped ones 2 and up, so this pattern needs at least
    // three colours.
    return (patch + y / size) % 2 == 0 ? y / size % 2 : 2 + Mod(y % size + patch, c.Colors() - 2);
  });
}

constexpr auto kTilings = std::to_array<Family>({
    {"stripes", Stripes},
    {"chevrons", Chevrons},
    {"herringbone", Herringbone},
    {"columns", Columns},
    {"bricks", Bricks},
    {"rings", Rings},
    {"eyes", Eyes},
    {"flowers", Flowers},
    {"harlequin", Harlequin},
    {"triangles", Triangles},
    {"waves", Waves},
    {"sunburst", Sunburst},
    {"spiral", Spiral},
    {"argyle", Argyle},
    {"scales", Scales},
    {"frames", Frames},
    {"quilt", Quilt},
});

}  // namespace

std::span<const Family> Tilings() { return kTilings; }

}  // namespace glimtor::levels
