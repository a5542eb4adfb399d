#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Shows why a launch failed in a box of its own, since a launch from the desktop has nobody reading
/// standard error. Returns once the box is closed; at once, showing nothing, where there is no display or a
/// quit signal has come. A signal while it shows ends the process.
void ShowErrorBox(const std::string& title, const std::string& text);

/// `text` in lines of at most `kBoxLineCharacters` characters, broken at blanks where there are any, and cut
/// after `kBoxCharacters` with "…". A box is as wide as its longest line, and the display refuses one wider
/// than it can hold, which would end the program before it showed anything.
std::string BoxText(std::string_view text);
inline constexpr int kBoxLineCharacters = 72;
inline constexpr int kBoxCharacters = 720;

}  // namespace engine
