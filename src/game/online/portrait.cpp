/*
 * Chooses the centred part of a picture that has the frame's shape, working from a scale at which
 * the picture covers the frame on both axes.
 */
#include "game/online/portrait.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace glimtor {

using namespace engine;

void Portrait::SetPicture(const engine::Sprite& picture) {
  if (picture) Show(picture);
}

void Portrait::Draw(const DrawContext& context) const {
  const Vec2 frame = Self()->Size(), own = Picture().Size();
  // The larger ratio wins: a 200 by 100 picture in a 100 by 100 frame gets scale 1, so middle
  // takes half the width and the full height.
  const Vec2 whole = own * std::max(frame.x / own.x, frame.y / own.y);
  const Rect middle = Rect::Around({.5f, .5f}, {frame.x / whole.x, frame.y / whole.y});
  context.painter.Stretch(Picture(), context.FromPixels(), Rect::Around({}, whole),
                          Tint::Of(context.color, blend), middle);
}

}  // namespace glimtor
