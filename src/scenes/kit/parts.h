#pragma once

// What the kit's own files share.

#include <initializer_list>
#include <optional>
#include <string>

#include "scenes/kit/basics.h"

namespace glimtor::kit {

/// The sprite `stem` in that hue if it is one of those `drawn`; otherwise `fallback`.
std::string InHue(std::string_view stem, Hue hue, std::initializer_list<Hue> drawn,
                  std::string_view fallback);

inline bool operator==(Hue a, Hue b) { return a.outline == b.outline; }
inline Vec2 SizeOr(Vec2 size, Vec2 fallback) { return size == Vec2{} ? fallback : size; }

/// The darkest translucent dimmer on the screen as it is drawn now, if one is shown.
std::optional<Color> ShownDimming();

/// Puts the object on that sorting layer, unless it lies on a higher one already.
void RaiseToLayer(Node object, int layer);

/// Calls `restyle` now and whenever the widget's look changes.
template <class Restyle>
void Skin(Ref<Widget> widget, Restyle restyle) {
  widget->onLookChange.Add(restyle);
  restyle();
}

}  // namespace glimtor::kit
