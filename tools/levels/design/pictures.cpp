/*
 * Paints one ready-made drawing, picked by the canvas's subject number, below a short cord. The
 * drawing's letters first settle the order of the palette, then the board is sized to the drawing,
 * and then the letters go down as balls together with their mirrored twins. The balls are put in
 * exact colours rather than inks, and the cord comes last because it needs both the new palette
 * and the drawing's first row.
 */
#include <algorithm>

#include "engine/core/text.h"
#include "levels/design/families.h"

namespace glimtor::levels {
namespace {

/// The left half of each row up to the axis: six cells and five by turns. Letters are the colours'
/// initials, and a capital marks a spot.
constexpr auto kDrawings = std::to_array<std::string_view>({
    /* heart */ "..rr.. .rrrr .rvvrr .rvvv ..rvvV ..rvv ...rvv ...rv ....rr ....r",
    /* cat */ ".y.... .yy.. .yvyyy .yyyy .yyGyy yyggy .yyyyr .yyvy ..yyvv ..yyy",
    /* butterfly */ ".vv..g vvvvg vbBvvg vbbvg .vvvvg ..rrg .rrYrg .ryrg ..rr.g",
    /* tree */ ".....y ....g ....gg ...gR ...ggg ...gg ..gRgg ..ggy .ggggg ....v ....vv",
    /* toadstool */ "...rrr ..ryr .rrrrr rrYrr ryrrrY rrrrr ....bb ....b ....bb .gggb",
    /* house */ ".....r ...rr ...rrr .rrrr .rrrrr .yyyy ..yByy .ybby ..yyyv .yyyv .ggggg",
    /* star */ ".....y ....y ....yy yyyyr .yyrrR .yyrr ..yyrr .yyyy .yyy.. yy...",
    /* crown */ ".r...r .y..y .yy.yy .yyyy .yyyyy .yByg .ybbyG .yyyy .vvvvv",
    /* bell */ "...rrr ....r ....yy ...yy ...yyY ..yyy ..gggg .yyyy .yyyyy ....v",
    /* flower */ "....rr ..vrr ..vvyy ..vyy ..rryY ..rry ...rvv ....v .gg..g .gggg ...ggg",
    /* balloon */ "...rby ..rby ..rrby .rrby ..rrbY ..rby ...rby ...g. ...g.. ...vv ....vV",
    /* owl */ "..v... .vvvv .vyyvv vyByv .vyyvr .vvvr .bvggg bbvgg .bvggG ..vvv ...y..",
    /* crab */ ".rr... r.r.. .rr.b. .r.y. ..rrrr .rrRr rrrrvv .rrrr .r.r.. r.r..",
    /* anchor */ "....yy ...y. ....yy ..rrr .....b ....b .v...b vv..b .bb..B .bbbb ...bbb",
    /* cherries */ "...ggg ...gg ....g. ...g. ...g.. .rr.. .rrrr. ryRr. .rrrr. .rr..",
    /* ice cream */ "....rr ...rr ..ggrr .gggv ..gGvv .gggv ..yyyy ..yyy ...yyY ...yy ....yy ....y",
    /* rocket */ ".....r ....r ....rr ...bb ...bbY ...by ...bbb ..vbb ..vvbb .vv.y ....yr ....y",
    /* frog */ "..gg.. .gBg. ..gggg .gggg .ggggg .rggg ..rrrr ..ggg .ggyyY gg.yy",
    /* jellyfish */ "...vvv ..vvv ..vyvv .vvBv .vvvvv .rrrr .b.g.b .b.gb .b.g.. .b.g. ...g..",
    /* gem */ "..bbvv .bbvv .bbbvV ggggg .bbvvy .bbvy ...bvy ...bv ....bv ....b",
    /* strawberry */ "..g.gg ..ggg ..rrgg .rrrr ..rYrr .rrry ..rrrr ..ryr ...rrY ...rr .....r",
    /* present */ "..rr.. ..r.r ...rrr .bbbr .bbbbr .yyyy ..gggr .gGgr ..gggr .gggr",
    /* bee */ ".bb..v bbbbv bbBbvv .bbyy ...yyy ..vvv ...yyY ..yyy ...vvv ...yy .....r",
    /* umbrella */ "....ry ..rby .rrbyy rrbby rrbbyY r.b.y .....v ....v .....v ....g",
});

BallColor ColorOfLetter(char letter) {
  // The letters must stand in the order of kPlainColors, since the position is used as its index.
  // A dot or space is not found, which gives an index past the end and so kEmpty; a capital gives
  // the same colour as its small letter.
  const std::size_t index = std::string_view("bgrvy").find(static_cast<char>(std::tolower(letter)));
  return index < kPlainColors.size() ? kPlainColors[index] : kEmpty;
}

/// Moves the drawing's colours to the front of the palette, and returns how many they are.
int AdoptColors(Canvas& c, std::string_view drawing) {
  std::vector<BallColor> palette;
  const auto add = [&](BallColor color) {
    if (color != kEmpty && std::ranges::count(palette, color) == 0) palette.push_back(color);
  };
  for (const char letter : drawing) add(ColorOfLetter(letter));
  const int own = static_cast<int>(palette.size());
  for (const BallColor color : c.palette) {
    // Tops the list up to the old palette's size, so the number of colours stays the same unless
    // the drawing alone needs more. The heart puts red and violet first and returns 2.
    if (palette.size() < c.palette.size()) add(color);
  }
  c.palette = palette;
  return own;
}

void Picture(Canvas& c) {
  const std::string_view drawing = kDrawings[c.subject % kDrawings.size()];
  const int cord = AdoptColors(c, drawing);
  const auto rows = engine::Split(drawing, " ");
  // Must stay even: rows of six letters start at x -10 and need an even y, rows of five start at
  // -9 and need an odd one.
  constexpr int kCordRows = 2;
  c.height = kCordRows + static_cast<int>(rows.size());
  c.board.SetRows(c.top + c.height);
  for (int y = kCordRows; y < c.height; ++y) {
    for (int x = y % 2 - 10; const char letter : rows[y - kCordRows]) {
      for (const Cell cell : c.Twins(c.At(x, y))) c.board.Put(cell, ColorOfLetter(letter));
      if (std::isupper(letter)) c.Spot(x, y);
      x += 2;
    }
  }
  // Mirrors the column of the last ball in the drawing's first row, which therefore must hold one.
  // In the heart that is letter 3 at x -4, so the cord runs through x 4 and 5 down to the ball at
  // x 4.
  const int hook = 10 - 2 * static_cast<int>(rows.front().find_last_not_of('.'));
  // `cord` is the count of the drawing's own colours, and so the ink of the first palette colour
  // it does not use, if one is left.
  c.Dot(hook, 0, cord);
  c.Dot(hook + 1, 1, cord);
}

// A single family stands for all the drawings, so its weight has to speak for the whole
// collection.
constexpr std::array kPictures{Family{"picture", Picture, IsWallMode, 7}};

}  // namespace

std::span<const Family> Pictures() { return kPictures; }

}  // namespace glimtor::levels
