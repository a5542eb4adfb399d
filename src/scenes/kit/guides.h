#pragma once

// What tutorials point and speak with.

#include "scenes/kit/handle.h"

namespace glimtor::kit {

struct PointerOptions {
  Vec2 at;         ///< What it points at.
  float turn = 0;  ///< Degrees counter-clockwise.
};
/// A hand that taps on `at` from below. The motion is its children's, so the object can be moved freely.
NodeHandle Hand(Node parent, std::string_view name, PointerOptions options = {});
/// An arrow that bobs above `at`, pointing down.
NodeHandle Arrow(Node parent, std::string_view name, PointerOptions options = {});

struct TooltipOptions {
  Vec2 at;
  Vec2 size{440, 170};
  std::optional<Edge> tail = kBottom;  ///< The side that it points from: top, bottom, left or right.
  float tailShift = 0;                 ///< Along that side, from its middle.
};
/// A speech bubble with a wrapping "Text". It pops in when it is shown.
LabelHandle Tooltip(Node parent, std::string_view name, Caption caption, TooltipOptions options = {});

struct SpotlightOptions {
  Vec2 at;
  Vec2 size{200, 200};
  Node target;         ///< When given, the hole stays on it.
  bool blocks = true;  ///< Touches outside the hole.
};
struct SpotlightHandle : Handle<SpotlightHandle> {
  Node hole;
};
/// Dims the screen but for an oval, through which touches pass. Move or resize the child "Hole" at will.
SpotlightHandle Spotlight(Node parent, std::string_view name, SpotlightOptions options = {});

}  // namespace glimtor::kit
