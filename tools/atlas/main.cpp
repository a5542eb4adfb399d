// glimtor-atlas SHEET.svg FOLDER: draws every symbol of the sheet and writes its pages and its index.

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "packing.h"
#include "sheet.h"

namespace atlas {
namespace {

using namespace engine;
using namespace engine::atlas;

// Rounds up to whole grid steps, at least one: a length that needs 2.1 steps gets 3. With a border
// of kGrid on both sides the box stays a multiple of kGrid, which Skyline relies on when it
// divides widths into columns.
int Texels(float pixels, const Symbol& symbol) {
  return kGrid * std::max(1, static_cast<int>(std::ceil(pixels * symbol.texelsPerPixel / kGrid)));
}

/// Repeats the sprite's edges into its border, so that tiles and backdrops meet without seams.
void Paste(const Bitmap& sprite, const Box& box, Bitmap& page) {
  for (int y = 0; y < box.height; ++y) {
    // Box rows start kGrid above the sprite, so the clamp repeats the first row there and the last
    // row below; columns work alike.
    const Pixel* from = sprite.Row(std::clamp(y - kGrid, 0, sprite.height - 1));
    Pixel* to = page.Row(box.y + y) + box.x;
    for (int x = 0; x < box.width; ++x) to[x] = from[std::clamp(x - kGrid, 0, sprite.width - 1)];
  }
}

/// Finds what need not be drawn, and whether blending can be skipped.
void MeasureInk(const Bitmap& sprite, Entry& entry) {
  // The bounds start inside out, so that the first texel with ink sets all four.
  int left = sprite.width, top = sprite.height, right = 0, bottom = 0;
  entry.opaque = true;
  for (int y = 0; y < sprite.height; ++y) {
    for (int x = 0; x < sprite.width; ++x) {
      const Pixel alpha = sprite.At(x, y) >> 24;
      // Has to come before the skip below, because a fully transparent texel also makes the sprite
      // not opaque.
      entry.opaque &= alpha == 0xFF;
      if (alpha == 0) continue;
      left = std::min(left, x), top = std::min(top, y), right = std::max(right, x + 1), bottom = y + 1;
    }
  }
  // With no ink at all `right` is still 0, and the entry keeps the ink it came with.
  if (right == 0) return;
  const auto inPixels = [&](int x, int y) {
    return entry.size * Vec2{Clamp01(1.f * x / sprite.width), Clamp01(1.f * y / sprite.height)};
  };
  // Widened by one grid step on every side; the clamps keep the result within the entry's size.
  entry.ink = {inPixels(left - kGrid, top - kGrid), inPixels(right + kGrid, bottom + kGrid)};
}

// The box includes the border, so the sprite is drawn smaller by kGrid on each side, and `texels`
// names only the part inside the border.
Entry DrawInto(Bitmap& page, const Box& box, const Sheet& sheet, const Symbol& symbol) {
  const Bitmap sprite = sheet.Draw(symbol, box.width - 2 * kGrid, box.height - 2 * kGrid);
  Paste(sprite, box, page);
  Entry entry = symbol.entry;
  entry.page = box.page;
  const Vec2 corner(box.x + kGrid, box.y + kGrid);
  entry.texels = {corner, corner + Vec2(sprite.width, sprite.height)};
  MeasureInk(sprite, entry);
  return entry;
}

// Boxes and symbols are matched by index, which holds because Pack fills in the boxes without
// reordering them. Sprites join the index page by page, so their order there can differ from the
// sheet's.
void MakeAtlas(const Sheet& sheet, const std::string& stem) {
  std::vector<Box> boxes;
  for (const Symbol& symbol : sheet.Symbols()) {
    const Vec2 size = symbol.entry.size;
    boxes.push_back({Texels(size.x, symbol) + 2 * kGrid, Texels(size.y, symbol) + 2 * kGrid});
  }
  Index index{.pages = Pack(boxes)};
  for (int number = 0; number < std::ssize(index.pages); ++number) {
    Bitmap page(index.pages[number].width, index.pages[number].height);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].page == number)
        index.sprites.push_back(DrawInto(page, boxes[i], sheet, sheet.Symbols()[i]));
    }
    // Level 0 is written at full size and each later level from the halved page before it.
    for (int level = 0; level < kLevels; ++level, page = Halved(page)) WritePage(stem, number, level, page);
  }
  WriteIndex(stem, index);
}

}  // namespace
}  // namespace atlas

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: glimtor-atlas SHEET.svg FOLDER\n";
    return 2;
  }
  try {
    const std::filesystem::path source = argv[1], folder = argv[2];
    std::filesystem::create_directories(folder);
    atlas::MakeAtlas(atlas::Sheet(source), folder / source.stem());
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << '\n';
    return 1;
  }
}
