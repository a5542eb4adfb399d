#include "engine/render/backend/spans.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine::spans {
namespace {

// Four pixels at once. Their channels are worked on in two halves, each channel in a 16-bit lane.
using Four = std::uint32_t __attribute__((vector_size(16)));
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Pairs = std::uint64_t __attribute__((vector_size(16)));

template <class T>
T Load(const Pixel* pixels) {
  T value;
  std::memcpy(&value, pixels, sizeof value);
  return value;
}
void Store(Pixel* pixels, Four four) { std::memcpy(pixels, &four, sizeof four); }

Lanes BlueRed(Four four) { return Lanes(four) & 0xFF; }
Lanes GreenAlpha(Four four) { return Lanes(four) >> 8; }
Lanes Twice(Four values) { return Lanes(values | values << 16); }
/// Both halves come as 256 times their value.
Four Joined(Lanes blueRed, Lanes greenAlpha) { return Four(blueRed >> 8 | (greenAlpha & 0xFF00)); }

/// `weight` is `b`'s share of 256.
Four Mix(Four a, Four b, Lanes weight) {
  const Lanes rest = 256 - weight;
  return Joined(BlueRed(a) * rest + BlueRed(b) * weight + 128,
                GreenAlpha(a) * rest + GreenAlpha(b) * weight + 128);
}

/// Each channel times its factor out of 255, rounded.
Four Scaled(Four four, Lanes blueRed, Lanes greenAlpha) {
  const Lanes low = BlueRed(four) * blueRed + 128, high = GreenAlpha(four) * greenAlpha + 128;
  return Joined(low + (low >> 8), high + (high >> 8));
}

Four Over(Four source, Four target) {
  using Bytes = std::uint8_t __attribute__((vector_size(16)));
  const Lanes rest = Twice(~source >> 24);
  return Four(__builtin_elementwise_add_sat(Bytes(source), Bytes(Scaled(target, rest, rest))));
}

/// Blends the pixel at each of four places with its right-hand neighbour.
Four MixAcross(const Pixel* a, const Pixel* b, const Pixel* c, const Pixel* d, Lanes weight) {
  const Four ab = Four(Pairs{Load<std::uint64_t>(a), Load<std::uint64_t>(b)});
  const Four cd = Four(Pairs{Load<std::uint64_t>(c), Load<std::uint64_t>(d)});
  return Mix(__builtin_shufflevector(ab, cd, 0, 2, 4, 6), __builtin_shufflevector(ab, cd, 1, 3, 5, 7),
             weight);
}

Lanes Fraction(Four coordinates) { return Twice(coordinates >> 8 & 0xFF); }

Four FourSteps(std::int64_t first, std::int64_t step) {
  return static_cast<std::uint32_t>(first) + Four{0, 1, 2, 3} * static_cast<std::uint32_t>(step);
}

/// For fours of pixels whose every texel lies inside the texture.
void SampleInside(const Bitmap& texture, const Walk& walk, int count, Pixel* out) {
  const int width = texture.width;
  const Pixel* const texels = texture.pixels.data();
  Four u = FourSteps(walk.u, walk.du), v = FourSteps(walk.v, walk.dv);
  std::int64_t x = walk.u, y = walk.v;
  const auto next = [&] {
    const Pixel* texel = texels + (y >> 16) * width + (x >> 16);
    x += walk.du, y += walk.dv;
    return texel;
  };
  for (int i = 0; i < count; i += 4) {
    const Pixel *a = next(), *b = next(), *c = next(), *d = next();
    const Lanes across = Fraction(u);
    const Four upper = MixAcross(a, b, c, d, across);
    const Four lower = MixAcross(a + width, b + width, c + width, d + width, across);
    Store(out + i, Mix(upper, lower, Fraction(v)));
    u += static_cast<std::uint32_t>(4 * walk.du), v += static_cast<std::uint32_t>(4 * walk.dv);
  }
}

Pixel SampleClamped(const Bitmap& texture, std::int64_t u, std::int64_t v) {
  const auto texel = [&](int right, int down) {
    return Four{texture.At(std::clamp<std::int64_t>((u >> 16) + right, 0, texture.width - 1),
                           std::clamp<std::int64_t>((v >> 16) + down, 0, texture.height - 1))};
  };
  const Lanes across = Fraction(FourSteps(u, 0)), down = Fraction(FourSteps(v, 0));
  return Mix(Mix(texel(0, 0), texel(1, 0), across), Mix(texel(0, 1), texel(1, 1), across), down)[0];
}

}  // namespace

void Sample(const Bitmap& texture, Walk walk, int count, Pixel* out) {
  const auto inside = [&](int i) {
    const std::int64_t x = (walk.u + i * walk.du) >> 16, y = (walk.v + i * walk.dv) >> 16;
    return x >= 0 && y >= 0 && x < texture.width - 1 && y < texture.height - 1;
  };
  const auto clamped = [&](int i) {
    out[i] = SampleClamped(texture, walk.u + i * walk.du, walk.v + i * walk.dv);
  };

  int first = 0;
  for (; first < count && !inside(first); ++first) clamped(first);
  int quick = (count - first + 3) / 4 * 4;
  while (quick > 0 && !inside(first + quick - 1)) quick -= 4;
  SampleInside(texture, {walk.u + first * walk.du, walk.v + first * walk.dv, walk.du, walk.dv}, quick,
               out + first);
  for (int i = first + quick; i < count; ++i) clamped(i);
}

void Multiply(Pixel* pixels, int count, Tint tint) {
  const Lanes blueRed = Lanes(Four{} + (Pixel{tint.r} << 16 | tint.b));
  const Lanes greenAlpha = Lanes(Four{} + (Pixel{tint.a} << 16 | tint.g));
  for (int i = 0; i < count; i += 4) Store(pixels + i, Scaled(Load<Four>(pixels + i), blueRed, greenAlpha));
}

void BlendOver(const Pixel* source, int count, Pixel* target) {
  int i = 0;
  for (; i + 4 <= count; i += 4) Store(target + i, Over(Load<Four>(source + i), Load<Four>(target + i)));
  for (; i < count; ++i) target[i] = Over(Four{source[i]}, Four{target[i]})[0];
}

}  // namespace engine::spans
