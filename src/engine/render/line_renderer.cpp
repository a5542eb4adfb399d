#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace engine {
namespace {

/// Holds a sharp corner's point to twice the band's width.
constexpr float kLeastMitreCosine = 0.5f;

/// The band's cross-section: solid in the middle, fading to both sides.
const std::shared_ptr<Texture>& Profile() {
  static const auto texture = Texture::Of([] {
    constexpr unsigned kAlphas[] = {0, 150, 255, 255, 255, 255, 150, 0};
    Bitmap bitmap(2, std::size(kAlphas));
    for (int y = 0; y < bitmap.height; ++y)
      std::fill_n(bitmap.Row(y), 2, Premultiplied(255, 255, 255, kAlphas[y]));
    return bitmap;
  });
  return texture;
}

/// The same, solid but for a rim that only smooths the edge.
const std::shared_ptr<Texture>& CrispProfile() {
  static const auto texture = Texture::Of([] {
    Bitmap bitmap(2, 64);
    for (int y = 0; y < bitmap.height; ++y)
      std::fill_n(bitmap.Row(y), 2, Premultiplied(255, 255, 255, y == 0 || y + 1 == bitmap.height ? 0 : 255));
    return bitmap;
  });
  return texture;
}

/// From a point to the left edge of a band that is two wide.
Vec2 Mitre(const std::vector<Vec2>& points, std::size_t i) {
  const Vec2 in = Normalized(points[i] - points[i > 0 ? i - 1 : i]);
  const Vec2 out = Normalized(points[std::min(i + 1, points.size() - 1)] - points[i]);
  const Vec2 along = Normalized(in + out);
  return Vec2{-along.y, along.x} / std::max({Dot(along, in), Dot(along, out), kLeastMitreCosine});
}

}  // namespace

bool LineRenderer::SameAsDrawn() const { return Unchanged(drawn_, std::tie(points, width, crisp)); }

void LineRenderer::Draw(const DrawContext& context) const {
  const Tint tint = Tint::Of(context.color, blend);
  const auto edge = [&](std::size_t i, float side) {
    const Vec2 point = points[i] + Mitre(points, i) * (side - .5f) * width;
    return Vertex{context.toScreen.Point(point), tint, {.5f, side}};
  };
  DrawList& list = context.painter.List();
  list.SetPaint(crisp ? CrispProfile() : Profile());
  for (std::size_t i = 1; i < points.size(); ++i)
    list.AddQuad(edge(i - 1, 0), edge(i, 0), edge(i, 1), edge(i - 1, 1));
}

}  // namespace engine
