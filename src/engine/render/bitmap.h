#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// 0xAARRGGBB with premultiplied alpha, so that filtering leaves no fringes.
using Pixel = std::uint32_t;

/// Rows of pixels held by something else, such as a window, top row first and `stride` pixels apart.
struct BitmapView {
  bool operator==(const BitmapView&) const = default;
  Pixel* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }

  Pixel* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

/// A picture in memory, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = 0)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  bool operator==(const Bitmap&) const = default;
  Pixel* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const Pixel* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
  Pixel At(int x, int y) const { return Row(y)[x]; }
  /// Lasts while the bitmap keeps its size.
  BitmapView View() { return {pixels.data(), width, height, width}; }

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

/// From straight alpha.
constexpr Pixel Premultiplied(unsigned r, unsigned g, unsigned b, unsigned a) {
  return a << 24 | (r * a + 127) / 255 << 16 | (g * a + 127) / 255 << 8 | (b * a + 127) / 255;
}

/// Half as wide and high (rounded up), each pixel the mean of four.
Bitmap Halved(const Bitmap& bitmap);

}  // namespace engine
