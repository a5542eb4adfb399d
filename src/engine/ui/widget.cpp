/*
 * Keeps the list of enabled widgets and tests points against them. OnEnable and OnDisable keep
 * live in step, so an override must call them for the widget to be found by touches and dropped
 * again.
 */
#include "engine/ui/widget.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Ref<Widget>> live;

// A transform whose axes are parallel or zero has no inverse, so Contains must ask this before it
// calls InversePoint.
bool IsFlat(const Object& object) { return Cross(object.ToWorld().x, object.ToWorld().y) == 0; }

bool IsClippedAway(const Object& object, Vec2 point) {
  for (Node above = object.Parent(); above; above = above->Parent()) {
    if (above->ClipsChildren() &&
        !Rect::Around({}, above->Size()).Contains(above->ToWorld().InversePoint(point)))
      return true;
  }
  return false;
}

}  // namespace

void Widget::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  SetPressed(false);
  interactable_ = interactable;
  onLookChange.Raise();
}

void Widget::SetPressed(bool pressed) {
  if (pressed_ == pressed) return;
  pressed_ = pressed;
  onLookChange.Raise();
}

bool Widget::Contains(Vec2 point) const {
  const Object& object = *Self();
  return !IsFlat(object) && ContainsLocal(object.ToWorld().InversePoint(point)) &&
         !IsClippedAway(object, point);
}

bool Widget::ContainsLocal(Vec2 point) const {
  // Each side is widened on its own: a size of 20 by 100 with a leastSize of 44 by 44 gives 44 by
  // 100.
  const Vec2 size{std::max(Self()->Size().x, leastSize.x), std::max(Self()->Size().y, leastSize.y)};
  return Rect::Around({}, size).Contains(point);
}

const std::vector<Ref<Widget>>& Widget::AllLive() {
  std::erase_if(live, [](Ref<Widget> widget) { return !widget; });
  return live;
}

void Widget::OnEnable() { live.push_back(this); }

void Widget::OnDisable() {
  std::erase(live, Ref<Widget>(this));
  SetPressed(false);
}

}  // namespace engine
