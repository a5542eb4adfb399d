#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"

namespace engine {

/// Hands each touch to the front widget under it, or else to the pressable collider there, and typed text
/// to the focused field. Screen points are pixels from the bottom left.
class TouchRouter {
 public:
  /// Once a frame, after the input.
  void Route();

  /// The object that would take a touch there; empty when none would.
  static Node TargetAt(Vec2 screenPoint);
  /// Whether a tap at the object's centre would reach it and do something.
  static bool CanPress(Node object);
  /// Every object of which that is true: widgets from the front to the back, then colliders.
  static std::vector<Node> Pressables();

 private:
  struct Touch {
    Vec2 start;  // On the screen.
    bool isDrag = false;
    Ref<Widget> widget;
    Ref<ScrollView> scroller;
    Node pressable;
  };

  void Begin(Vec2 screenPoint);
  void Move(Vec2 screenPoint);
  void End(Vec2 screenPoint);

  Touch touch_;
};

/// Whether `a` is drawn over `b`: by sorting, then by the order of the tree.
bool IsInFront(Node a, Node b);

}  // namespace engine
