#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace engine {

/// Makes a root lie over the main camera's view. Under it a unit is a reference pixel, y points up and the
/// origin is the middle of the screen. Its object's `Size` is never less than 720 x 1280.
class Canvas final : public Component {
 public:
  /// A new root, in place from this call on.
  static Ref<Canvas> Create(std::string_view name, Sorting sorting = {});
  /// The canvas that `object` is, or lies under; empty when there is none.
  static Ref<Canvas> Of(Node object);
  /// Brings every canvas into line with the camera. The engine calls it before input and before drawing.
  static void FollowCamera();

  /// A touch that starts on one of its widgets is hidden from the game.
  bool exclusive = false;

 private:
  int Order() const override { return -900; }
  void Wake() override { Enlist(); }
  void Enlist();
  void Fit();
};

/// A child whose unit is a reference pixel, for texts and images in the world. Where the parent's unit
/// already is a pixel, the child is not scaled.
Node AddPixelSpace(Node parent, std::string_view name);

}  // namespace engine
