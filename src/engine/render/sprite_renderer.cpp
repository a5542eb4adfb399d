/*
 * Draws a sprite once, or as a row of copies one sprite width apart that spans the view wherever
 * the object lies.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/painter.h"

namespace engine {

bool SpriteRenderer::SameAsDrawn() const { return Unchanged(drawn_, std::tie(Picture(), repeatsSideways)); }

void SpriteRenderer::Draw(const DrawContext& context) const {
  if (!Picture()) return;
  const Affine place = context.FromPixels(kPixelsPerUnit);
  const Tint tint = Tint::Of(context.color, blend);
  const Vec2 step = place.x * Picture().Size().x;
  // A sideways step under one pixel, as of a sprite turned upright, would make the divisions below
  // yield huge or infinite counts.
  if (!repeatsSideways || std::abs(step.x) < 1) return context.painter.Draw(Picture(), place, tint);

  const float width = context.painter.List().Width();
  const int middle = static_cast<int>(std::round((width / 2 - place.origin.x) / step.x));
  const int reach = static_cast<int>(width / 2 / std::abs(step.x)) + 2;
  for (int copy = middle - reach; copy <= middle + reach; ++copy) {
    context.painter.Draw(Picture(), {place.x, place.y, place.origin + step * copy}, tint);
  }
}

}  // namespace engine
