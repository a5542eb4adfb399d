#include "engine/render/backend/spans.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/core/random.h"

namespace engine::spans {
namespace {

// The kernels as a machine without AVX2 runs them, four pixels at a time, which this one would not.
namespace narrow {
constexpr int kWidth = 4;
constexpr bool kAvx2 = false;
#include "engine/render/backend/span_kernels.h"
}  // namespace narrow

// Each channel as the kernels have it, one pixel at a time.

/// `b`'s share of 256 is `weight`.
Pixel MixOne(Pixel a, Pixel b, unsigned weight) {
  Pixel mixed = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const unsigned low = a >> shift & 0xFF, high = b >> shift & 0xFF;
    mixed |= ((low * (256 - weight) + high * weight + 128) >> 8) << shift;
  }
  return mixed;
}

unsigned ScaledChannel(unsigned channel, unsigned factor) {
  const unsigned product = channel * factor + 128;
  return (product + (product >> 8)) >> 8;
}

Pixel SampledOne(const Bitmap& texture, std::int64_t u, std::int64_t v) {
  const auto texel = [&](std::int64_t x, std::int64_t y) {
    return texture.At(static_cast<int>(std::clamp<std::int64_t>(x, 0, texture.width - 1)),
                      static_cast<int>(std::clamp<std::int64_t>(y, 0, texture.height - 1)));
  };
  const std::int64_t x = u >> 16, y = v >> 16;
  const unsigned across = u >> 8 & 0xFF, down = v >> 8 & 0xFF;
  return MixOne(MixOne(texel(x, y), texel(x, y + 1), down),
                MixOne(texel(x + 1, y), texel(x + 1, y + 1), down), across);
}

/// Texels of any colour, with clear stretches as sprites have at their edges.
Bitmap Texture(Generator& chance, int width, int height) {
  Bitmap texture(width, height);
  for (int y = 0; y < height; ++y) {
    const int clearLeft = chance.Below(width / 2), clearRight = width - chance.Below(width / 2);
    for (int x = 0; x < width; ++x) {
      const auto alpha = static_cast<unsigned>(chance.Below(256));
      const auto channel = [&] { return static_cast<unsigned>(chance.Below(256)); };
      const bool clear = x < clearLeft || x >= clearRight || chance.Below(8) == 0;
      texture.Row(y)[x] = clear ? 0 : Premultiplied(channel(), channel(), channel(), alpha);
    }
  }
  return texture;
}

TEST(Spans, SampleGivesEachPixelOfItsScalarFilterForAnyWalk) {
  Generator chance(26);
  std::vector<Pixel> texels;
  for (int round = 0; round < 3000; ++round) {
    const Bitmap texture = Texture(chance, chance.Between(2, 300), chance.Between(2, 120));
    const auto coordinate = [&](int size) {
      return static_cast<std::int64_t>(chance.Between(-3.f, size + 2.f) * kOneTexel);
    };
    // Along a row, upright, at any scale, or turned; sometimes from or to beyond the edges.
    const int kind = chance.Below(4);
    const auto step = [&](float most) {
      return static_cast<std::int64_t>(chance.Between(-most, most) * kOneTexel);
    };
    Walk walk{coordinate(texture.width), coordinate(texture.height), step(3), step(1)};
    if (kind == 0) walk.dv = 0, walk.du = std::abs(walk.du);
    if (kind == 1) walk.dv = 0, walk.du = kOneTexel * chance.Between(1, 3) / chance.Between(1, 3);
    const int count = chance.Between(1, 200);
    std::vector<Pixel> out(count + kSlack, 0xDEADBEEF);
    const Part part = Sample(texture, walk, count, out.data(), texels);
    ASSERT_LE(0, part.first);
    ASSERT_LE(part.end, count);
    for (int i = 0; i < count; ++i) {
      const Pixel expected = SampledOne(texture, walk.u + i * walk.du, walk.v + i * walk.dv);
      if (i >= part.first && i < part.end) {
        ASSERT_EQ(out[i], expected) << "round " << round << ", pixel " << i;
      } else {
        ASSERT_EQ(expected, 0u) << "round " << round << ", pixel " << i << " left out";
      }
    }
  }
}

TEST(Spans, MultiplyAndBlendOverGiveEachPixelOfTheirScalarForms) {
  Generator chance(62);
  for (int round = 0; round < 500; ++round) {
    const int count = chance.Between(1, 40);
    std::vector<Pixel> source(count + kSlack), target(count), expected(count);
    // Any alpha, or stretches of opaque and of clear pixels among others, as a sprite's are.
    const bool stretches = round % 2 == 1;
    unsigned alpha = 0;
    for (int i = 0; i < count; ++i) {
      const auto channel = [&] { return static_cast<unsigned>(chance.Below(256)); };
      if (!stretches || chance.Below(8) == 0)
        alpha = chance.Below(3) == 0 ? channel() : chance.Below(2) * 255;
      source[i] = Premultiplied(channel(), channel(), channel(), stretches ? alpha : channel());
      target[i] = static_cast<Pixel>(chance.Next());
    }
    const auto byte = [&] { return static_cast<std::uint8_t>(chance.Below(256)); };
    const Tint tint{byte(), byte(), byte(), byte()};
    std::vector<Pixel> tinted = source;
    Multiply(tinted.data(), count, tint);
    for (int i = 0; i < count; ++i) {
      const auto channel = [&](int shift) { return source[i] >> shift & 0xFF; };
      const Pixel product = ScaledChannel(channel(24), tint.a) << 24 |
                            ScaledChannel(channel(16), tint.r) << 16 |
                            ScaledChannel(channel(8), tint.g) << 8 | ScaledChannel(channel(0), tint.b);
      ASSERT_EQ(tinted[i], product) << "round " << round << ", pixel " << i;
      Pixel blended = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const unsigned under = ScaledChannel(target[i] >> shift & 0xFF, 255 - (source[i] >> 24));
        blended |= std::min(255u, channel(shift) + under) << shift;
      }
      expected[i] = blended;
    }
    BlendOver(source.data(), count, target.data());
    ASSERT_EQ(target, expected) << "round " << round;
  }
}

TEST(Spans, BlendPlainGivesTheBytesOfBlendOverOfARowOfItsColour) {
  Generator chance(73);
  // Opaque, clear, adding light with no alpha, and any alpha, as veils and plain panels are.
  const Pixel colours[] = {0xFF336699, 0, 0x00402010, 0xB8000000, 0x80808080, 0x01010101, 0xFEFEFEFE};
  for (const Pixel colour : colours) {
    for (int count = 1; count <= 40; ++count) {
      std::vector<Pixel> row(count + kSlack, colour), expected(count);
      for (Pixel& pixel : expected) pixel = static_cast<Pixel>(chance.Next());
      std::vector<Pixel> target = expected;
      BlendOver(row.data(), count, expected.data());
      BlendPlain(colour, count, target.data());
      ASSERT_EQ(target, expected) << std::hex << colour << std::dec << ", " << count << " pixels";
    }
  }
}

TEST(Spans, TheKernelsOfFourPixelsAtOnceGiveEachPixelOfTheirScalarForms) {
  Generator chance(91);
  std::vector<Pixel> texels;
  const auto scaled = [](Pixel pixel, Tint tint) {
    return ScaledChannel(pixel >> 24, tint.a) << 24 | ScaledChannel(pixel >> 16 & 0xFF, tint.r) << 16 |
           ScaledChannel(pixel >> 8 & 0xFF, tint.g) << 8 | ScaledChannel(pixel & 0xFF, tint.b);
  };
  const auto over = [](Pixel source, Pixel target) {
    Pixel blended = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const unsigned under = ScaledChannel(target >> shift & 0xFF, 255 - (source >> 24));
      blended |= std::min(255u, (source >> shift & 0xFF) + under) << shift;
    }
    return blended;
  };
  for (int round = 0; round < 2000; ++round) {
    // Filtered along a row, upright or turned, then tinted and blended, and the first pixel's colour
    // blended as a row of its own.
    const Bitmap texture = Texture(chance, chance.Between(2, 120), chance.Between(2, 60));
    const auto coordinate = [&](int size) {
      return static_cast<std::int64_t>(chance.Between(-3.f, size + 2.f) * kOneTexel);
    };
    const auto step = [&](float most) {
      return static_cast<std::int64_t>(chance.Between(-most, most) * kOneTexel);
    };
    Walk walk{coordinate(texture.width), coordinate(texture.height), step(3), step(1)};
    if (round % 3 == 0) walk.dv = 0, walk.du = std::abs(walk.du);
    const int count = chance.Between(1, 60);
    std::vector<Pixel> pixels(count + kSlack, 0xDEADBEEF);
    const Part part = narrow::Sample(texture, walk, count, pixels.data(), texels);
    ASSERT_LE(0, part.first);
    ASSERT_LE(part.end, count);
    for (int i = 0; i < count; ++i) {
      const Pixel expected = SampledOne(texture, walk.u + i * walk.du, walk.v + i * walk.dv);
      if (i < part.first || i >= part.end) {
        ASSERT_EQ(expected, 0u) << "round " << round << ", pixel " << i << " left out";
        pixels[i] = 0;
      } else {
        ASSERT_EQ(pixels[i], expected) << "round " << round << ", pixel " << i;
      }
    }
    const auto byte = [&] { return static_cast<std::uint8_t>(chance.Below(256)); };
    const Tint tint{byte(), byte(), byte(), chance.Below(3) == 0 ? std::uint8_t{0xFF} : byte()};
    const std::vector<Pixel> sampled = pixels;
    narrow::Multiply(pixels.data(), count, tint);
    std::vector<Pixel> target(count), plain(count);
    for (Pixel& pixel : target) pixel = static_cast<Pixel>(chance.Next());
    plain = target;
    const std::vector<Pixel> behind = target;
    narrow::BlendOver(pixels.data(), count, target.data());
    narrow::BlendPlain(pixels[0], count, plain.data());
    for (int i = 0; i < count; ++i) {
      ASSERT_EQ(pixels[i], scaled(sampled[i], tint)) << "round " << round << ", pixel " << i;
      ASSERT_EQ(target[i], over(pixels[i], behind[i])) << "round " << round << ", pixel " << i;
      ASSERT_EQ(plain[i], over(pixels[0], behind[i])) << "round " << round << ", pixel " << i;
    }
  }
}

}  // namespace
}  // namespace engine::spans
