#pragma once

// What a player can see and press just now. These only read.
//
// A path is an object's names joined by "/", or any ending of that. A widget of the debug GUI has the
// path "Debug/" plus its label.

#include <string>
#include <string_view>
#include <vector>

#include "game/common/common.h"

namespace glimtor {

/// The shown objects that the path fits; only the object itself when the path is whole.
std::vector<Node> ShownMatches(std::string_view path);
/// The one shown object that the path fits, else the hidden one whose whole path it is. Throws `DriverError`.
Node Resolve(std::string_view path);

/// From the top left of the screen.
Vec2 PixelOf(Vec2 worldPoint);
/// The object's centre. Throws `DriverError` with the reason why a finger can't press it.
Vec2 PixelToPress(std::string_view path);
bool CanPress(std::string_view path);
bool IsFieldFocused();

/// The front one first.
std::vector<std::string> ShownPopups();
std::vector<std::string> PressablePaths();

struct ShownText {
  std::string path;
  std::string text;
  bool fits = true;
};
std::vector<ShownText> ShownTexts();
/// Its own text or field, else the first text that is shown below it; empty when there is none.
std::string TextOf(Node object);

}  // namespace glimtor
