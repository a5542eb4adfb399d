#pragma once

#include <string>

namespace engine {

/// Shows why a launch failed in a box of its own, since a launch from the desktop has nobody reading
/// standard error. Returns once the box is closed; at once, showing nothing, where there is no display or a
/// quit signal has come. A signal while it shows ends the process.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace engine
