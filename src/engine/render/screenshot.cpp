/*
 * Draws the current scene with a temporary Renderer, which lives until the PNG is encoded.
 */
#include "engine/render/screenshot.h"

#include "engine/render/image_file.h"
#include "engine/render/renderer.h"

namespace engine {

std::string ScreenshotPng() { return EncodePng(Renderer().Picture()); }

}  // namespace engine
