/*
 * Converts between screen pixels and world units with one scale, the view's height over the
 * screen's, measured from the view's `min`.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/per_launch.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

PerLaunch<Vec2> screenSize{kReferenceSize};

}  // namespace

Vec2 ScreenSize() { return screenSize; }
// Zero becomes one pixel, as `ViewSize` divides by the height and the aspect.
void SetScreenSize(Vec2 pixels) { screenSize = {std::max(pixels.x, 1.f), std::max(pixels.y, 1.f)}; }

// At 720 x 1600 the aspect is 0.45, so 7.8 / 0.45 raises the height from 14 to 17.33.
Vec2 Camera::ViewSize() const {
  const float aspect = screenSize->x / screenSize->y;
  const float height = std::max(2 * halfHeight, leastWidth / aspect);
  return {height * aspect, height};
}

Rect Camera::View() const { return Rect::Around(Self()->Position(), ViewSize()); }

Vec2 Camera::ScreenToWorld(Vec2 pixels) const { return View().min + pixels * (ViewSize().y / screenSize->y); }

Vec2 Camera::WorldToScreen(Vec2 point) const { return (point - View().min) * (screenSize->y / ViewSize().y); }

}  // namespace engine
