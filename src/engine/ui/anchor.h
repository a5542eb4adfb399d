#pragma once

#include "engine/scene/object.h"

namespace engine {

/// A point of a rectangle: -1 is its left or bottom, 1 its right or top.
struct Edge {
  float x = 0;
  float y = 0;
};

inline constexpr Edge kTop{0, 1}, kBottom{0, -1}, kLeft{-1, 0}, kRight{1, 0};
inline constexpr Edge kTopLeft{-1, 1}, kTopRight{1, 1}, kBottomLeft{-1, -1}, kBottomRight{1, -1};

/// Ties an object's place or size to its parent's `Size`. It is applied when it is set and again when the
/// canvas changes size, so in between the object can be moved freely.
class Anchor final : public Component {
 public:
  static void Pin(Node object, Edge edge, Vec2 offset = {});
  /// As large as the parent, less `margin` on each side.
  static void Stretch(Node object, Vec2 margin = {});
  /// The same for the width alone. It goes together with `Pin`.
  static void StretchAcross(Node object, float margin = 0);
  /// Lies over the whole canvas, wherever under it the object is.
  static void CoverCanvas(Node object);

  /// Applies the anchors of `object` and of all below it.
  static void Reapply(Node object);

 private:
  static Anchor& On(Node object);
  void Apply() const;

  std::optional<Edge> edge_;
  Vec2 offset_;
  std::optional<float> marginAcross_;
  std::optional<float> marginDown_;
  bool coversCanvas_ = false;
};

}  // namespace engine
