/*
 * Ties an object's place and size to its parent's `Size`. The static calls store a rule in the
 * object's `Anchor`, added on first use, and apply it at once; `Reapply` runs the stored rules
 * again. `Pin` and the stretches can hold together, but `coversCanvas_` overrides them.
 */
#include "engine/ui/anchor.h"

namespace engine {

void Anchor::Pin(Node object, Edge edge, Vec2 offset) {
  Anchor& anchor = On(object);
  anchor.edge_ = edge;
  anchor.offset_ = offset;
  anchor.Apply();
}

void Anchor::Stretch(Node object, Vec2 margin) {
  On(object).marginDown_ = margin.y;
  StretchAcross(object, margin.x);
}

void Anchor::StretchAcross(Node object, float margin) {
  On(object).marginAcross_ = margin;
  Reapply(object);
}

void Anchor::CoverCanvas(Node object) {
  On(object).coversCanvas_ = true;
  Reapply(object);
}

void Anchor::Reapply(Node object) {
  for (const Ref<Anchor> anchor : object->AllInChildren<Anchor>()) anchor->Apply();
}

Anchor& Anchor::On(Node object) {
  const Ref<Anchor> anchor = object->Find<Anchor>();
  return anchor ? *anchor : *object->Add<Anchor>();
}

void Anchor::Apply() const {
  Object& object = *Self();
  if (!object.Parent()) return;
  if (coversCanvas_) {
    // Scales on the way up are left out: they belong to animations, and pass.
    Vec2 shift;
    Node top = object.Parent();
    // Stops at the root and leaves its position out: parents at (10, 0) and (5, 20) put the object
    // at (-15, -20).
    for (; top->Parent(); top = top->Parent()) shift += top->LocalPosition();
    object.SetLocalPosition(-shift);
    object.SetSize(top->Size());
    return;
  }
  const Vec2 room = object.Parent()->Size();
  // Positions count from the parent's middle: in 720 x 1280, `kTopRight` with offset (-50, -50)
  // gives (310, 590).
  if (edge_) object.SetLocalPosition(room * Vec2{edge_->x, edge_->y} / 2 + offset_);
  object.SetSize({marginAcross_ ? room.x - 2 * *marginAcross_ : object.Size().x,
                  marginDown_ ? room.y - 2 * *marginDown_ : object.Size().y});
}

}  // namespace engine
