#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace engine {

/// A texture as the software backend keeps it, with what it has found out about its texels.
class TexturePage {
 public:
  TexturePage() = default;
  explicit TexturePage(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

  const Bitmap& Pixels() const { return bitmap_; }
  /// A large rectangle of opaque texels about the middle of `texels`, within them; empty if the middle is
  /// not opaque.
  PixelRect SolidWithin(PixelRect texels);
  /// The smallest rectangle that holds every texel of `texels` that is not clear.
  PixelRect InkedWithin(PixelRect texels);
  /// The colour of every texel that the filter can read for a triangle with these corners, if there is one,
  /// and the triangle reads a small patch.
  std::optional<Pixel> PlainUnder(std::span<const Vertex> corners);

 private:
  using Key = std::array<int, 4>;

  Bitmap bitmap_;
  std::map<Key, PixelRect> solid_;
  std::map<Key, PixelRect> inked_;
  std::map<Key, std::optional<Pixel>> plain_;
};

/// Where two rectangles overlap.
inline PixelRect Meet(const PixelRect& a, const PixelRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

inline int Area(const PixelRect& rect) {
  return rect.Empty() ? 0 : (rect.right - rect.left) * (rect.bottom - rect.top);
}

}  // namespace engine
