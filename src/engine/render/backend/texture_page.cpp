#include "engine/render/backend/texture_page.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

/// Larger patches are not worth looking through.
constexpr int kLargestPlain = 64 * 64;
/// What is found is forgotten beyond so many places, as a texture whose place moves finds new ones.
constexpr std::size_t kMostFound = 4096;

template <class Places>
auto FindOrMake(Places& found, const PixelRect& place) {
  if (found.size() >= kMostFound) found.clear();
  return found.try_emplace(typename Places::key_type{{place.left, place.top, place.right, place.bottom}});
}

}  // namespace

PixelRect TexturePage::SolidWithin(PixelRect texels) {
  texels = Meet(texels, {0, 0, bitmap_.width, bitmap_.height});
  if (texels.Empty()) return {};
  const auto [found, fresh] = FindOrMake(solid_, texels);
  if (!fresh) return found->second;

  const auto solid = [&](int x, int y) { return bitmap_.At(x, y) >> 24 == 0xFF; };
  const auto solidRow = [&](int y, int left, int right) {
    for (int x = left; x < right; ++x)
      if (!solid(x, y)) return false;
    return true;
  };
  const auto solidColumn = [&](int x, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      if (!solid(x, y)) return false;
    return true;
  };
  const int x = (texels.left + texels.right) / 2, y = (texels.top + texels.bottom) / 2;
  if (!solid(x, y)) return found->second = {};
  // Either as wide as the middle row, then as high as that allows, or the other way round.
  PixelRect wide{x, y, x + 1, y + 1}, tall = wide;
  while (wide.left > texels.left && solid(wide.left - 1, y)) --wide.left;
  while (wide.right < texels.right && solid(wide.right, y)) ++wide.right;
  while (wide.top > texels.top && solidRow(wide.top - 1, wide.left, wide.right)) --wide.top;
  while (wide.bottom < texels.bottom && solidRow(wide.bottom, wide.left, wide.right)) ++wide.bottom;
  while (tall.top > texels.top && solid(x, tall.top - 1)) --tall.top;
  while (tall.bottom < texels.bottom && solid(x, tall.bottom)) ++tall.bottom;
  while (tall.left > texels.left && solidColumn(tall.left - 1, tall.top, tall.bottom)) --tall.left;
  while (tall.right < texels.right && solidColumn(tall.right, tall.top, tall.bottom)) ++tall.right;
  return found->second = Area(wide) >= Area(tall) ? wide : tall;
}

PixelRect TexturePage::InkedWithin(PixelRect texels) {
  texels = Meet(texels, {0, 0, bitmap_.width, bitmap_.height});
  if (texels.Empty()) return {};
  const auto [found, fresh] = FindOrMake(inked_, texels);
  if (!fresh) return found->second;
  PixelRect inked{texels.right, texels.bottom, texels.left, texels.top};
  for (int y = texels.top; y < texels.bottom; ++y) {
    const Pixel* const row = bitmap_.Row(y);
    const Pixel* const first =
        std::find_if(row + texels.left, row + texels.right, [](Pixel texel) { return texel != 0; });
    if (first == row + texels.right) continue;
    const Pixel* const last =
        std::find_if(std::make_reverse_iterator(row + texels.right), std::make_reverse_iterator(first),
                     [](Pixel texel) { return texel != 0; })
            .base();
    inked = {std::min<int>(inked.left, first - row), std::min(inked.top, y),
             std::max<int>(inked.right, last - row), y + 1};
  }
  return found->second = inked.Empty() ? PixelRect{} : inked;
}

std::optional<Pixel> TexturePage::PlainUnder(std::span<const Vertex> corners) {
  // Where a pixel's centre lies in a triangle, its texture coordinates lie between the corners', and the
  // filter reads the texel before and after; two to spare on each side keep rounding out of it.
  constexpr int kSpare = 2;
  float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const Vertex& corner : corners) {
    if (!std::isfinite(corner.uv.x) || !std::isfinite(corner.uv.y)) return std::nullopt;
    left = std::min(left, corner.uv.x), right = std::max(right, corner.uv.x);
    top = std::min(top, corner.uv.y), bottom = std::max(bottom, corner.uv.y);
  }
  const int width = bitmap_.width, height = bitmap_.height;
  // Held near the texture, so that a coordinate far outside it gives a whole number.
  const auto texel = [](float rounded, int size) {
    return static_cast<int>(std::clamp(rounded, -1.f, size + 1.f));
  };
  PixelRect texels{
      texel(std::floor(left * width), width) - kSpare, texel(std::floor(top * height), height) - kSpare,
      texel(std::ceil(right * width), width) + kSpare, texel(std::ceil(bottom * height), height) + kSpare};
  texels = Meet(texels, {0, 0, width, height});
  if (texels.Empty() || Area(texels) > kLargestPlain) return std::nullopt;
  const auto [found, fresh] = FindOrMake(plain_, texels);
  if (!fresh) return found->second;
  const Pixel first = bitmap_.At(texels.left, texels.top);
  for (int y = texels.top; y < texels.bottom; ++y) {
    const Pixel* const row = bitmap_.Row(y);
    if (!std::all_of(row + texels.left, row + texels.right, [&](Pixel texel) { return texel == first; }))
      return found->second = std::nullopt;
  }
  return found->second = first;
}

}  // namespace engine
