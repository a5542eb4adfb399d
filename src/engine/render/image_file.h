#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/bitmap.h"

namespace engine {

/// A PNG or JPEG file's content; nothing when the bytes are neither, or damaged.
std::optional<Bitmap> DecodeImage(std::string_view bytes);

/// From rows of red, green, blue and straight alpha bytes.
Bitmap BitmapFromRgba(int width, int height, const std::uint8_t* rgba);

/// The content of a PNG file.
std::string EncodePng(const Bitmap& bitmap);

/// Throws when the file cannot be written.
void WritePng(const Bitmap& bitmap, const std::string& path);

}  // namespace engine
