#pragma once

// The engine's side of the debug GUI. Dear ImGui is started by the first widget; until then, and in every
// pass without one, all of this costs nothing.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/host/input.h"

namespace engine {
class DrawList;
}

namespace engine::gui {

struct Widget {
  enum class Kind { kButton, kField, kLabel };

  Kind kind;
  std::string label;
  std::string text;  ///< A field's content.
  Rect pixels;       ///< From the screen's top left.
};

/// Widgets may be called only between these two.
void BeginPass(Vec2 screenPixels);
void EndPass();

/// Returns whether the touch is the GUI's: one that began on it stays so until it is lifted.
bool TakeTouch(TouchPhase phase, Vec2 pixel);
/// Whether a touch that began at that pixel would be the GUI's.
bool Covers(Vec2 pixel);
/// While it is, text and keys are for the GUI.
bool IsTyping();
/// '\b' is the backspace key and '\n' the enter key.
void Type(std::string_view text);

/// Those of the last pass that are in view.
const std::vector<Widget>& Widgets();
void Draw(DrawList& list);

}  // namespace engine::gui
