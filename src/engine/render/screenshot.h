#pragma once

#include <string>

namespace engine {

/// What the screen shows now, as the content of a PNG file.
std::string ScreenshotPng();

}  // namespace engine
