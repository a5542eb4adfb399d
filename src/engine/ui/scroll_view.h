#pragma once

#include "engine/ui/widget.h"

namespace engine {

enum class Axis { kHorizontal, kVertical };

/// Shows `content`, a child that may be larger, through its own object's `Size`. A drag that begins
/// anywhere inside scrolls it, and cancels the press of the button that it began on.
class ScrollView final : public Widget {
 public:
  ScrollView(Node content, Axis axis) : content_(content), axis_(axis) {}

  Node Content() const { return content_; }
  bool IsHorizontal() const { return axis_ == Axis::kHorizontal; }
  /// Pixels scrolled from the top or the left. A drag can pull it a little past either end.
  float Offset() const { return offset_; }
  float MostOffset() const;
  /// Also ends a glide.
  void SetOffset(float offset);
  bool IsDragged() const { return dragged_; }

  /// Whether it glides on when the finger lifts.
  bool inertia = true;
  Event<> onBeginDrag;
  Event<> onDrag;
  Event<> onEndDrag;

 private:
  friend class TouchRouter;
  int Order() const override { return 910; }  // After the `Stack` that sizes the content.
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void BeginDrag(Vec2 point);
  void DragTo(Vec2 point);
  void EndDrag();
  void Glide(float seconds);
  float Along(Vec2 point) const;
  float Overshoot(float offset) const;
  void PlaceContent();

  Node content_;
  Axis axis_;
  float offset_ = 0;
  float speed_ = 0;
  float grip_ = 0;  // The point of the content that the finger holds.
  bool dragged_ = false;
};

/// Lines up its object's active children by their sizes, from the top or the left, and makes the object
/// as long as they are together. It keeps up with children that come and go.
class Stack final : public Behaviour {
 public:
  explicit Stack(Axis axis, float gap = 0, float padding = 0) : axis_(axis), gap_(gap), padding_(padding) {}

  void Arrange();

 private:
  int Order() const override { return 900; }
  void OnEnable() override { Arrange(); }
  void LateUpdate() override { Arrange(); }

  Axis axis_;
  float gap_;
  float padding_;
};

}  // namespace engine
