#pragma once

// The files that tools/atlas makes of one art sheet, and that the sprite library reads:
//   <sheet>.index                 text: the pages' sizes and every sprite's place
//   <sheet>.<page>.<level>.page   pixels, one LZ4 block; each level is half the size of the one before

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace engine::atlas {

inline constexpr int kLevels = 3;
/// Sprites are aligned to this many texels and bordered by as many, so that they stay apart at every level.
inline constexpr int kGrid = 1 << (kLevels - 1);

struct Page {
  int width = 0;
  int height = 0;
};

struct Entry {
  std::string name;
  int page = 0;
  Rect texels;  ///< In the page, from its top left.
  Vec2 size;    ///< In art pixels, as is all below, from the sprite's top left.
  Vec2 pivot;
  Vec2 sliceLeftTop;
  Vec2 sliceRightBottom;
  Rect ink;  ///< Outside it the sprite is clear.
  bool opaque = false;
};

struct Index {
  std::vector<Page> pages;
  std::vector<Entry> sprites;
};

// `stem` is the folder and the sheet's name. All of these throw when a file cannot be used.
void WriteIndex(const std::string& stem, const Index& index);
Index ReadIndex(const std::string& stem);
void WritePage(const std::string& stem, int page, int level, const Bitmap& bitmap);
Bitmap ReadPage(const std::string& stem, int page, int level, Page fullSize);

}  // namespace engine::atlas
