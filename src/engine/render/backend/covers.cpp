#include "engine/render/backend/covers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {
namespace {

/// Smaller covers cost more to look for than they save.
constexpr int kLeastArea = 1024;

/// One side of an upright quad: its pixels run from `low` to `high`, its texture coordinates from `from` at
/// `low` to `to` at `high`.
struct Axis {
  float low;
  float high;
  float from;
  float to;

  /// The pixels whose centres lie inside, with one to spare at either end.
  std::pair<int, int> Inside() const {
    return {static_cast<int>(std::ceil(low)) + 1, static_cast<int>(std::floor(high)) - 1};
  }

  /// The pixels whose two filtered texels both lie from `first` to before `end` of a texture `size` texels
  /// long, with a pixel to spare at either end.
  std::pair<int, int> Within(int first, int end, int size) const {
    // A quarter of a texel to spare for rounding; a sample at `s` reads the texels `floor(s)` and the next.
    constexpr double kSpare = .25;
    const double lowest = first + kSpare, highest = end - 1 - kSpare;
    if (highest < lowest) return {0, 0};
    const double span = 1. * to - from;
    if (span == 0) {
      const double sample = 1. * from * size - .5;
      return sample >= lowest && sample <= highest ? Inside() : std::pair{0, 0};
    }
    const auto pixel = [&](double sample) {
      return low + ((sample + .5) / size - from) / span * (high - low) - .5;
    };
    const auto [least, most] = std::minmax(pixel(lowest), pixel(highest));
    return {static_cast<int>(std::ceil(least)) + 1, static_cast<int>(std::floor(most))};
  }

  /// The texels that the texture coordinates reach, within a texture `size` texels long.
  std::pair<int, int> Texels(int size) const {
    const auto [least, most] = std::minmax(from, to);
    return {std::max(0, static_cast<int>(std::floor(least * size))),
            std::min(size, static_cast<int>(std::ceil(most * size)))};
  }
};

/// The sides of a quad whose edges are upright and level, and whose texture is neither turned nor skewed.
std::optional<std::pair<Axis, Axis>> Upright(const std::array<Vertex, 4>& corners) {
  constexpr float kOffPixels = 1e-3f, kOffTexture = 1e-6f;
  for (int i = 0; i < 4; ++i) {
    const Vertex &a = corners[i], &b = corners[(i + 1) % 4];
    if (!std::isfinite(a.position.x) || !std::isfinite(a.position.y)) return std::nullopt;
    const bool level =
        std::abs(a.position.y - b.position.y) < kOffPixels && std::abs(a.uv.y - b.uv.y) < kOffTexture;
    const bool upright =
        std::abs(a.position.x - b.position.x) < kOffPixels && std::abs(a.uv.x - b.uv.x) < kOffTexture;
    if (!level && !upright) return std::nullopt;
  }
  const auto [left, right] = std::ranges::minmax(corners, {}, [](const Vertex& v) { return v.position.x; });
  const auto [top, bottom] = std::ranges::minmax(corners, {}, [](const Vertex& v) { return v.position.y; });
  return std::pair{Axis{left.position.x, right.position.x, left.uv.x, right.uv.x},
                   Axis{top.position.y, bottom.position.y, top.uv.y, bottom.uv.y}};
}

}  // namespace

PixelRect Covers::Of(const DrawList::Batch& batch, const std::array<Vertex, 4>& corners, TexturePage* page) {
  // A copy covers whatever it writes; a blend only where it writes opaque pixels. Filtering opaque texels
  // and multiplying by an opaque tint both give exactly opaque pixels, and these exactly hide what is behind.
  const bool copies = batch.paint.opaque;
  if (!copies && corners[0].tint.a != 0xFF) return {};
  const auto sides = Upright(corners);
  if (!sides) return {};
  const auto& [across, down] = *sides;
  const auto [left, right] = across.Inside();
  const auto [top, bottom] = down.Inside();
  PixelRect rect = Meet({left, top, right, bottom}, batch.clip);
  if (page && !copies) {
    const Bitmap& texture = page->Pixels();
    const auto [texelLeft, texelRight] = across.Texels(texture.width);
    const auto [texelTop, texelBottom] = down.Texels(texture.height);
    const PixelRect solid = page->SolidWithin({texelLeft, texelTop, texelRight, texelBottom});
    if (solid.Empty()) return {};
    const auto [solidLeft, solidRight] = across.Within(solid.left, solid.right, texture.width);
    const auto [solidTop, solidBottom] = down.Within(solid.top, solid.bottom, texture.height);
    rect = Meet(rect, {solidLeft, solidTop, solidRight, solidBottom});
  }
  return rect;
}

void Covers::Add(const PixelRect& rect, int order) {
  if (Area(rect) >= kLeastArea) covers_.push_back({rect, order});
}

void Covers::Above(int order, const PixelRect& bounds, std::vector<Cover>& found) const {
  found.clear();
  const auto later =
      std::ranges::partition_point(covers_, [&](const Cover& cover) { return cover.order <= order; });
  for (auto cover = later; cover != covers_.end(); ++cover) {
    const PixelRect met = Meet(cover->rect, bounds);
    if (!met.Empty()) found.push_back({met, cover->order});
  }
}

}  // namespace engine
