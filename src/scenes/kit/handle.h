#pragma once

#include "scenes/kit/motion.h"

namespace glimtor::kit {

/// What the kit's functions return. It converts to `Node`, `->` reaches the object, and its calls chain:
///
///     kit::RoundButton(canvas, "Gear", {.at = {-60, -60}}).Pin(kTopRight).Hidden().OnPress(hub, &Hub::Open);
template <class Derived>
struct Handle {
  Node node;

  operator Node() const { return node; }
  Object* operator->() const { return &*node; }

  template <class T, class... Args>
  Ref<T> Add(Args&&... args) const {
    return node->Add<T>(std::forward<Args>(args)...);
  }

  /// Makes `at` count from that edge or corner of the parent, on a screen of any shape.
  Derived Pin(Edge edge) const { return Anchor::Pin(node, edge, node->LocalPosition()), Same(); }
  /// Keeps it as wide as its parent.
  Derived FullWidth(float margin = 0) const { return Anchor::StretchAcross(node, margin), Same(); }
  Derived Hidden() const { return node->Hide(), Same(); }
  Derived Tagged(std::string_view tag) const { return node->SetTag(tag), Same(); }
  Derived Turned(float degrees) const { return node->SetLocalRotation(degrees), Same(); }
  Derived Scaled(float scale) const { return node->SetLocalScale(scale), Same(); }
  /// Keeps touches within its size from whatever is behind.
  Derived Blocking() const { return node->Add<Widget>(), Same(); }

  Derived Pulsing() const { return Pulse(node), Same(); }
  Derived Bobbing() const { return Bob(node), Same(); }
  Derived Swaying() const { return Sway(node), Same(); }
  Derived PoppingIn(float delay = 0) const { return PopIn(node, delay), Same(); }

 protected:
  const Derived& Same() const { return static_cast<const Derived&>(*this); }
};

struct NodeHandle : Handle<NodeHandle> {};

struct PictureHandle : Handle<PictureHandle> {
  operator Ref<Image>() const { return image; }
  Ref<Image> image;
};

/// A label, or something with a text on it.
struct LabelHandle : Handle<LabelHandle> {
  operator Ref<Text>() const { return text; }
  Ref<Text> text;
};

/// The options of things that need no others.
struct Box {
  Vec2 at;
  Vec2 size;
};

}  // namespace glimtor::kit
