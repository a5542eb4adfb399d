#pragma once

// The inner loops of the software backend: runs of pixels within one row.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace engine::spans {

/// Texel coordinates with 16 bits of fraction; whole numbers are the texels' centres.
struct Walk {
  std::int64_t u = 0;
  std::int64_t v = 0;
  std::int64_t du = 0;
  std::int64_t dv = 0;
};
inline constexpr std::int64_t kOneTexel = 1 << 16;

/// Scratch rows need this many pixels to spare, as the loops work on as many as sixteen at once.
inline constexpr int kSlack = 16;

/// Pixels `first` to before `end` of a run; those outside are clear.
struct Part {
  int first = 0;
  int end = 0;
};

/// Filters `count` pixels out of the texture, whose edges repeat. Only the part that it returns is sure to
/// hold them; the others are clear, whatever `out` holds there. `texels` is room to work in, kept from one
/// call to the next.
Part Sample(const Bitmap& texture, const Walk& walk, int count, Pixel* out, std::vector<Pixel>& texels);
/// Asks for the texels that `Sample` would read to be brought into the cache, when it reads along a row.
void Prefetch(const Bitmap& texture, const Walk& walk, int count);
void Multiply(Pixel* pixels, int count, Tint tint);
/// Reads `source`, a scratch row, on into its slack.
void BlendOver(const Pixel* source, int count, Pixel* target);
/// The same bytes as `BlendOver` of `count` pixels of `colour`, in one pass.
void BlendPlain(Pixel colour, int count, Pixel* target);

/// The loops of the four functions above for one number of pixels at once, `width`. Each form gives the same
/// pixels; they differ only in the instructions that they need.
struct Kernels {
  int width = 0;
  Part (*sample)(const Bitmap& texture, const Walk& walk, int count, Pixel* out, std::vector<Pixel>& texels);
  void (*multiply)(Pixel* pixels, int count, Tint tint);
  void (*blendOver)(const Pixel* source, int count, Pixel* target);
  void (*blendPlain)(Pixel colour, int count, Pixel* target);
};
/// The forms that this processor can run, widest first: the functions above use the first.
std::span<const Kernels> Runnable();

}  // namespace engine::spans
