#pragma once

#include <string>
#include <vector>

#include "engine/render/backend/software_backend.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

/// Turns the running scene, as the main camera sees it, into triangles. It only reads the scene.
class Renderer {
 public:
  /// The debug GUI included. The list lasts until the next call.
  const DrawList& Describe();
  /// Drawn in memory; it lasts until the next call.
  const Bitmap& Picture() { return software_.Draw(Describe()); }

 private:
  /// What an object hands down to its children.
  struct Inherited {
    Sorting sorting;
    float opacity = 1;
    Vec2 shift;
    Rect clip;  // Screen pixels.
  };
  struct Item {
    const Visual* visual;
    Inherited state;
  };

  void Collect(const Object& object, Inherited state);
  Affine ToScreen(const Object& object, Vec2 shift) const;
  void DrawItems();

  Affine worldToScreen_;
  std::vector<Item> items_;
  DrawList list_;
  SoftwareBackend software_;
};

}  // namespace engine
