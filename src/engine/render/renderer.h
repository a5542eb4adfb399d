#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/backend/software_backend.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

/// Turns the running scene, as the main camera sees it, into triangles. It only reads the scene.
///
/// It keeps what it found from one frame to the next: while `Object::TreeChanges` and the screen stay the
/// same, the same visuals are drawn in the same order with what they inherit, and the tree is neither
/// walked nor sorted again; only the draw shifts and the clips, which follow places, are added up anew. Each
/// visual that keeps its part of the list gives it again where nothing that it is drawn from changed. The
/// list is the same, batch for batch and vertex for vertex, as one described afresh.
class Renderer {
 public:
  /// One that does not keep walks, sorts and draws everything in every frame.
  explicit Renderer(bool keeps = true) : keeps_(keeps) {}

  /// The debug GUI included. The list lasts until the next call.
  const DrawList& Describe();
  /// Drawn in memory; it lasts until the next call.
  const Bitmap& Picture() { return software_.Draw(Describe()); }

 private:
  /// What an object hands down to its children.
  struct Inherited {
    Sorting sorting;
    float opacity = 1;
    int shift = -1;  // In `shifts_`; none is no shift.
    int clip = -1;   // In `clips_`; none is the screen.
  };
  struct Item {
    const Visual* visual;
    const Object* object;  // The visual's own, kept here so that it can be fetched ahead.
    Inherited state;
  };
  /// An object with a draw shift, which adds to the one that it inherits.
  struct Shift {
    const Object* object;
    int outer;
    Vec2 total;
  };
  /// An object that clips what is below it to its size, within the clip that it inherits.
  struct Clip {
    const Object* object;
    int shift;
    int outer;
    Rect pixels;  // On the screen.
  };

  void Collect(const Object& object, Inherited state);
  void Place(Vec2 screen);
  Affine ToScreen(const Object& object, int shift) const;
  void DrawItems(Vec2 screen);

  bool keeps_;
  /// What `items_` was collected at.
  std::optional<std::uint64_t> collectedAt_;
  Vec2 collectedFor_;
  Affine worldToScreen_;
  std::vector<Item> items_;
  std::vector<Shift> shifts_;
  std::vector<Clip> clips_;
  DrawList list_;
  SoftwareBackend software_;
};

}  // namespace engine
