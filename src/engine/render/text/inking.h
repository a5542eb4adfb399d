#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/text/layout.h"

namespace engine {

/// The pixels that the inked text can touch, at `scale` pixels to the art pixel. Its sides are multiples
/// of four, so that the picture halves evenly.
PixelRect InkBounds(const TextLayout& layout, const Lettering& style, float scale);

/// The text with its outline, covering `InkBounds`. Each glyph is stroked once and then remembered, so a
/// changing counter costs little more than copying its digits.
Bitmap Ink(const TextLayout& layout, const Lettering& style, float scale);

}  // namespace engine
