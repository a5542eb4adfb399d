#include "engine/render/bitmap.h"

#include <algorithm>

namespace engine {
namespace {

Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
  constexpr Pixel kEven = 0x00FF00FF, kRounding = 0x00020002;
  const auto twoChannels = [&](int shift) {
    const Pixel sum =
        (a >> shift & kEven) + (b >> shift & kEven) + (c >> shift & kEven) + (d >> shift & kEven);
    return ((sum + kRounding) >> 2 & kEven) << shift;
  };
  return twoChannels(0) | twoChannels(8);
}

}  // namespace

Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = bitmap.Row(2 * y);
    const Pixel* lower = bitmap.Row(std::min(2 * y + 1, bitmap.height - 1));
    Pixel* out = half.Row(y);
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x, right = std::min(left + 1, bitmap.width - 1);
      out[x] = Mean(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

}  // namespace engine
