#pragma once

// The immediate-mode debug GUI: a column in the top left corner, above everything else. A behaviour calls
// these in each GUI pass for as long as it wants them shown. Sizes are art pixels, and grow to fit a label.

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine::gui {

/// True in the pass after it was pressed and released.
bool Button(std::string_view label, Vec2 size = {200, 50});
void Label(std::string_view text, Vec2 size = {50, 50});
/// True when `text` was edited. The label stands beside the field.
bool TextField(std::string_view label, std::string& text, float width = 80, int mostCharacters = 10);
/// Keeps `value` while what is typed is no whole number.
bool NumberField(std::string_view label, int& value, float width = 80, int mostCharacters = 10);

/// Shows or hides a small "Log" button, which unfolds the recent lines of the log.
void EnableLogConsole(bool enabled = true);

}  // namespace engine::gui
