#include "engine/render/backend/spans.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine::spans {
namespace {

namespace narrow {
constexpr int kWidth = 4;
constexpr bool kAvx2 = false;
constexpr bool kAvx512 = false;
#include "engine/render/backend/span_kernels.h"
}  // namespace narrow

#if defined(__x86_64__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
namespace wide {
constexpr int kWidth = 8;
constexpr bool kAvx2 = true;
constexpr bool kAvx512 = false;
#include "engine/render/backend/span_kernels.h"  // NOLINT(readability-duplicate-include): built once a width
}  // namespace wide
#pragma clang attribute pop

#pragma clang attribute push(__attribute__((target("avx2,avx512f,avx512bw,avx512vl"))), apply_to = function)
namespace wider {
constexpr int kWidth = 16;
constexpr bool kAvx2 = true;
constexpr bool kAvx512 = true;
#include "engine/render/backend/span_kernels.h"  // NOLINT(readability-duplicate-include): built once a width
}  // namespace wider
#pragma clang attribute pop
#endif

}  // namespace

std::span<const Kernels> Runnable() {
  static const std::vector<Kernels> forms = [] {
    std::vector<Kernels> runnable;
#if defined(__x86_64__)
    // Each of these also asks whether the system keeps the registers that the instructions use.
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512vl"))
      runnable.push_back(wider::kKernels);
    if (__builtin_cpu_supports("avx2")) runnable.push_back(wide::kKernels);
#endif
    runnable.push_back(narrow::kKernels);
    return runnable;
  }();
  return forms;
}

namespace {
/// The widest form, found at the first call, which may come before the globals of this file are set up.
const Kernels& Chosen() {
  static const Kernels chosen = Runnable().front();
  return chosen;
}
}  // namespace

Part Sample(const Bitmap& texture, const Walk& walk, int count, Pixel* out, std::vector<Pixel>& texels) {
  return Chosen().sample(texture, walk, count, out, texels);
}

void Prefetch(const Bitmap& texture, const Walk& walk, int count) {
  constexpr int kLine = 64 / sizeof(Pixel);
  if (count <= 0 || texture.width <= 0 || texture.height <= 0) return;
  if (walk.dv == 0 && walk.du >= 0) {
    const std::int64_t row = walk.v >> 16;
    const std::int64_t first = std::max<std::int64_t>(walk.u >> 16, 0);
    const std::int64_t last =
        std::min<std::int64_t>(((walk.u + (count - 1) * walk.du) >> 16) + 1, texture.width - 1);
    if (row < 0 || row + 1 >= texture.height || first > last) return;
    for (const Pixel* line : {texture.Row(static_cast<int>(row)), texture.Row(static_cast<int>(row) + 1)}) {
      // A line at a time, and the last texel's, which may lie in a line that the steps pass over.
      for (std::int64_t column = first; column < last; column += kLine) __builtin_prefetch(line + column);
      __builtin_prefetch(line + last);
    }
    return;
  }
  // A turned walk crosses rows of texels: a line is asked for wherever it may have moved on to another, at
  // steps that pass no more than a row down or a line across, and at the end.
  const std::int64_t across = std::abs(walk.du) / kLine, down = std::abs(walk.dv);
  const std::int64_t most = std::max(across, down);
  const int step = most > 0 ? static_cast<int>(std::clamp<std::int64_t>(kOneTexel / most, 1, kLine)) : kLine;
  const std::int64_t width = texture.width, height = texture.height;
  const auto fetch = [&](std::int64_t u, std::int64_t v) {
    const std::int64_t x = std::clamp<std::int64_t>(u >> 16, 0, width - 1);
    const std::int64_t y = std::clamp<std::int64_t>(v >> 16, 0, height - 1);
    const Pixel* const texel = texture.pixels.data() + y * width + x;
    __builtin_prefetch(texel);
    if (y + 1 < height) __builtin_prefetch(texel + width);
  };
  const std::int64_t lastU = walk.u + (count - 1) * walk.du, lastV = walk.v + (count - 1) * walk.dv;
  // The texels of a walk lie between those of its ends. Where both ends lie inside the texture with a row
  // below, none needs holding in, and the walk is followed by adding steps.
  const auto inside = [&](std::int64_t u, std::int64_t v) {
    return u >= 0 && v >= 0 && (u >> 16) < width && (v >> 16) + 1 < height;
  };
  if (inside(walk.u, walk.v) && inside(lastU, lastV)) {
    const Pixel* const texels = texture.pixels.data();
    std::int64_t u = walk.u, v = walk.v;
    for (int i = 0; i < count; i += step, u += step * walk.du, v += step * walk.dv) {
      const Pixel* const texel = texels + (v >> 16) * width + (u >> 16);
      __builtin_prefetch(texel);
      __builtin_prefetch(texel + width);
    }
  } else {
    for (int i = 0; i < count; i += step) fetch(walk.u + i * walk.du, walk.v + i * walk.dv);
  }
  fetch(lastU, lastV);
}

void Multiply(Pixel* pixels, int count, Tint tint) { Chosen().multiply(pixels, count, tint); }

void BlendOver(const Pixel* source, int count, Pixel* target) { Chosen().blendOver(source, count, target); }

void BlendPlain(Pixel colour, int count, Pixel* target) { Chosen().blendPlain(colour, count, target); }

}  // namespace engine::spans
