#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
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

/// Memory for pixels. A large picture, such as a page of art, gets memory that the system may back with
/// large pages: unpacking a page into fresh memory of small pages took twice as long as into memory already
/// used, for the faults. Pixels that are added with no value are left as they are, for a reader that writes
/// them all.
struct PixelMemory {
  using value_type = Pixel;
  template <class Other>
  struct rebind {
    static_assert(std::is_same_v<Other, Pixel>, "memory for pixels only");
    using other = PixelMemory;
  };

  static Pixel* allocate(std::size_t count);
  static void deallocate(Pixel* pixels, std::size_t count) noexcept;
  static void construct(Pixel* pixel) noexcept { ::new (static_cast<void*>(pixel)) Pixel; }
  static void construct(Pixel* pixel, Pixel value) noexcept {
    *::new (static_cast<void*>(pixel)) Pixel = value;
  }
  bool operator==(const PixelMemory&) const = default;
};

/// A picture in memory, top row first.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = 0)
      : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

  /// Its pixels are left unset, for a reader that writes them all.
  static Bitmap Unfilled(int width, int height) {
    Bitmap bitmap;
    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.resize(static_cast<std::size_t>(width) * height);
    return bitmap;
  }

  bool operator==(const Bitmap&) const = default;
  Pixel* Row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  const Pixel* Row(int y) const { return pixels.data() + static_cast<std::size_t>(y) * width; }
  Pixel At(int x, int y) const { return Row(y)[x]; }
  /// Lasts while the bitmap keeps its size.
  BitmapView View() { return {pixels.data(), width, height, width}; }

  int width = 0;
  int height = 0;
  std::vector<Pixel, PixelMemory> pixels;
};

/// From straight alpha.
constexpr Pixel Premultiplied(unsigned r, unsigned g, unsigned b, unsigned a) {
  return a << 24 | (r * a + 127) / 255 << 16 | (g * a + 127) / 255 << 8 | (b * a + 127) / 255;
}

/// Half as wide and high (rounded up), each pixel the mean of four.
Bitmap Halved(const Bitmap& bitmap);

}  // namespace engine
