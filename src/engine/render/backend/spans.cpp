#include "engine/render/backend/spans.h"

#include <algorithm>
#include <cstring>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace engine::spans {
namespace {

namespace narrow {
constexpr int kWidth = 4;
constexpr bool kPermutes = false;
#include "engine/render/backend/span_kernels.h"
}  // namespace narrow

#if defined(__x86_64__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
namespace wide {
constexpr int kWidth = 8;
constexpr bool kPermutes = true;
#include "engine/render/backend/span_kernels.h"
}  // namespace wide
#pragma clang attribute pop

const bool kWide = __builtin_cpu_supports("avx2");
#define GLIMTOR_SPANS(call) (kWide ? wide::call : narrow::call)
#else
#define GLIMTOR_SPANS(call) narrow::call
#endif

}  // namespace

Part Sample(const Bitmap& texture, Walk walk, int count, Pixel* out, std::vector<Pixel>& texels) {
  return GLIMTOR_SPANS(Sample(texture, walk, count, out, texels));
}

void Multiply(Pixel* pixels, int count, Tint tint) { GLIMTOR_SPANS(Multiply(pixels, count, tint)); }

void BlendOver(const Pixel* source, int count, Pixel* target) {
  GLIMTOR_SPANS(BlendOver(source, count, target));
}

}  // namespace engine::spans
