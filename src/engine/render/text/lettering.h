#pragma once

#include "engine/core/math.h"

namespace engine {

enum class Align { kLeft, kCentre, kRight };

/// How a text is set and inked. `size` is in art pixels, and the other lengths are shares of it.
struct Lettering {
  bool operator==(const Lettering&) const = default;

  float size = 32;
  Color color = kWhite;
  Color outline = kClear;  ///< Clear for none.
  Align align = Align::kCentre;
  bool capitals = true;  ///< By the rules of the language.
  bool wrap = false;
  float smallest = 0.5f;  ///< How far it may shrink to fit its box; 1 for not at all.
  float fatten = 0.08f;   ///< The width of a stroke in the text's own colour.
  float outlineWidth = 0.28f;
  float outlineDrop = 0.08f;  ///< The outline is repeated this much lower.
  float spacing = 0.09f;      ///< Between letters; never applied to joined scripts.
  float linePitch = 1.3f;
};

}  // namespace engine
