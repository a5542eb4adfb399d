/*
 * Works out where a sprite lies and how much of it shows, then picks the painter call for its fit.
 * `BoxOf` places the whole sprite; `Draw` narrows `part`, the visible share in fractions from 0 to
 * 1, for covering and for a horizontal fill. A radial fill leaves early and takes the whole box.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

bool HasBorders(const SpriteData& sprite) { return sprite.sliceLeftTop + sprite.sliceRightBottom != Vec2{}; }

/// Where the whole sprite lies, in pixels from the object, y down.
Rect BoxOf(const SpriteData& sprite, Vec2 size, Image::Fit fit) {
  if (size == Vec2{}) return {-sprite.pivot, sprite.size - sprite.pivot};
  const float across = size.x / sprite.size.x, down = size.y / sprite.size.y;
  // A 100 x 50 sprite in a size of 200 x 200 has the ratios 2 and 4: covering makes it 400 x 200,
  // fitting without distortion 200 x 100.
  if (fit == Image::Fit::kCover) return Rect::Around({}, sprite.size * std::max(across, down));
  if (fit == Image::Fit::kAuto && !HasBorders(sprite))
    return Rect::Around({}, sprite.size * std::min(across, down));
  return Rect::Around({}, size);
}

}  // namespace

bool Image::SetPicture(std::string_view encoded) {
  const engine::Sprite picture = engine::Sprite::FromImage(encoded);
  if (picture) Show(picture);
  return static_cast<bool>(picture);
}

void Image::SetPixels(int width, int height, const std::uint8_t* rgba) {
  Show(engine::Sprite::FromRgba(width, height, rgba));
}

bool Image::SameAsDrawn() const {
  // The fields are public and announce no change, so it is found by comparing. A new field that
  // alters the shape has to join this tuple.
  return Unchanged(drawn_, std::forward_as_tuple(Picture(), fit, fill, fillAmount, Self()->Size()));
}

void Image::Draw(const DrawContext& context) const {
  if (!Picture()) return;
  Painter& painter = context.painter;
  const Affine place = context.FromPixels();
  const Tint tint = Tint::Of(context.color, blend);
  const Vec2 size = Self()->Size();
  Rect box = BoxOf(Picture().Data(), size, fit);
  const float amount = fill == Fill::kWhole ? 1 : Clamp01(fillAmount);
  if (fill == Fill::kRadial) return painter.Sector(Picture(), place, box, tint, 0, 360 * amount);

  Rect part{{0, 0}, {1, 1}};
  // Keeps the middle: 200 of a 400 wide box leaves 0.25 to 0.75, which a horizontal fill of one
  // half then cuts to 0.25 to 0.5. Without a size nothing overhangs.
  if (fit == Fit::kCover && size != Vec2{})
    part = Rect::Around({.5f, .5f}, {size.x / box.Size().x, size.y / box.Size().y});
  part.max.x = Lerp(part.min.x, part.max.x, amount);
  if (fit == Fit::kTile) {
    // Tiles repeat at their own size, so the box is shortened here and `part` is not used.
    box.max.x = Lerp(box.min.x, box.max.x, amount);
    painter.Tile(Picture(), place, box, tint);
  } else if (fit == Fit::kAuto) {
    painter.Slice(Picture(), place, box, tint, part);
  } else {
    painter.Stretch(Picture(), place, box, tint, part);
  }
}

}  // namespace engine
