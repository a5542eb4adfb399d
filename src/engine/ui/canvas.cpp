/*
 * Fits the listed canvases to the main camera's view. `Fit` centres the root on the camera, scales
 * it so that its unit is a reference pixel, and gives it the view's size in those pixels. Position
 * and scale follow the camera on every call, while the anchors below run again only when the size
 * has changed.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/anchor.h"

namespace engine {
namespace {

/// Marks the objects that `AddPixelSpace` made.
class PixelSpace final : public Component {};

std::vector<Ref<Canvas>> canvases;

Vec2 ViewSize() {
  if (const Ref<Camera> camera = Camera::Main()) return camera->ViewSize();
  // A scene that is being built has no camera yet, but the screen's shape already settles the canvas's size.
  const Vec2 screen = ScreenSize();
  // A 1080 x 2400 screen gives min(1.5, 1.875) = 1.5, and so a view of 720 x 1600 reference
  // pixels, expressed in world units.
  return screen / (kPixelsPerUnit * std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y));
}

bool IsInPixels(Node object) {
  for (; object; object = object->Parent()) {
    if (object->Find<Canvas>() || object->Find<PixelSpace>()) return true;
  }
  return false;
}

}  // namespace

Ref<Canvas> Canvas::Create(std::string_view name, Sorting sorting) {
  const Node root = CreateObject(name);
  root->SetSorting(sorting);
  const Ref<Canvas> canvas = root->Add<Canvas>();
  canvas->Enlist();
  return canvas;
}

Ref<Canvas> Canvas::Of(Node object) {
  for (; object; object = object->Parent()) {
    if (const Ref<Canvas> canvas = object->Find<Canvas>()) return canvas;
  }
  return nullptr;
}

void Canvas::FollowCamera() {
  for (const Ref<Canvas> canvas : canvases) {
    if (canvas) canvas->Fit();
  }
}

void Canvas::Enlist() {
  // Both `Create` and `Wake` lead here, so an earlier entry of this canvas goes first, or it would
  // be fitted twice.
  std::erase_if(canvases, [this](Ref<Canvas> canvas) { return !canvas || canvas.Peek() == this; });
  canvases.push_back(this);
  Fit();
}

void Canvas::Fit() {
  constexpr float kRoundingError = 0.01f;
  Object& root = *Self();
  const Vec2 view = ViewSize();
  const float scale = std::min(view.x / kReferenceSize.x, view.y / kReferenceSize.y);
  const Vec2 centre = Camera::Main() ? Camera::Main()->Self()->Position() : Vec2{};
  if (root.LocalPosition() != centre) root.SetLocalPosition(centre);
  if (root.LocalScale().x != scale) root.SetLocalScale(scale);

  // The smaller ratio set the scale, so the other side comes out at or above the reference; `max`
  // catches rounding that falls just short.
  const Vec2 size{std::max(view.x / scale, kReferenceSize.x), std::max(view.y / scale, kReferenceSize.y)};
  if (Distance(size, root.Size()) < kRoundingError) return;
  root.SetSize(size);
  Anchor::Reapply(&root);
}

Node AddPixelSpace(Node parent, std::string_view name) {
  const Node space = parent->AddChild(name);
  // Below a canvas or another pixel space the scale is already in force, and a second one would
  // shrink the child twice.
  if (!IsInPixels(parent)) space->SetLocalScale(1 / kPixelsPerUnit);
  space->Add<PixelSpace>();
  return space;
}

}  // namespace engine
