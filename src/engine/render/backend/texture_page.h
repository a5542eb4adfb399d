#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>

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
  /// A rectangle of texels, as the key of what was found there.
  struct Key {
    bool operator==(const Key&) const = default;
    std::array<int, 4> sides;
  };
  struct Hash {
    std::size_t operator()(const Key& key) const {
      std::uint64_t digest = 0;
      for (const int side : key.sides)
        digest = (digest ^ static_cast<std::uint32_t>(side)) * 0x9E3779B97F4A7C15;
      return digest ^ digest >> 32;
    }
  };
  template <class Found>
  using Places = std::unordered_map<Key, Found, Hash>;

  Bitmap bitmap_;
  Places<PixelRect> solid_;
  Places<PixelRect> inked_;
  Places<std::optional<Pixel>> plain_;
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
