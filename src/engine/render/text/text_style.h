#pragma once

#include "engine/core/math.h"

namespace engine {

enum class Align { left, centre, right };
enum class VerticalAlign { top, middle, bottom };

/// How a text is set and inked. `size` is in art pixels, and the other lengths are shares of it.
struct TextStyle {
  bool operator==(const TextStyle&) const = default;

  float size = 32;
  Color color = kWhite;
  Color outline = kClear;  ///< Clear for none.
  Align align = Align::centre;
  VerticalAlign vertical_align = VerticalAlign::middle;
  bool capitals = true;  ///< By the rules of the language.
  bool wrap = false;
  float smallest = 0.5f;  ///< How far it may shrink to fit its box; 1 for not at all.
  float fatten = 0.08f;   ///< The width of a stroke in the text's own colour.
  float outline_width = 0.28f;
  float outline_drop = 0.08f;  ///< The outline is repeated this much lower.
  float spacing = 0.07f;       ///< Between letters; never applied to joined scripts.
  float line_pitch = 1.3f;
};

}  // namespace engine
