/*
 * Checks the row kernels that sample, tint and blend pixels against slow scalar versions written
 * out here, and asks for equality to the bit. The first three tests call the free functions; the
 * last two put each entry of Runnable() through ExpectScalarPixels, which samples, multiplies and
 * blends in turn on one buffer. Buffers that are sampled into, multiplied or read as a source are
 * kSlack pixels longer than the run. Seeds are fixed, so a failing round fails again on the next
 * run.
 */
#include "engine/render/backend/spans.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/random.h"

namespace engine::spans {
namespace {

// Each channel as the kernels have it, one pixel at a time.

/// `b`'s share of 256 is `weight`.
Pixel MixOne(Pixel a, Pixel b, unsigned weight) {
  Pixel mixed = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const unsigned low = a >> shift & 0xFF, high = b >> shift & 0xFF;
    // Adding 128 rounds to the nearest value: 10 and 20 at weight 64 give (1920 + 1280 + 128) >> 8
    // = 13. Weight 0 returns `a` unchanged, while 255, the most the sampler passes, still keeps
    // 1/256 of `a`.
    mixed |= ((low * (256 - weight) + high * weight + 128) >> 8) << shift;
  }
  return mixed;
}

// Multiplies two bytes as fractions of 255, rounded, without dividing. Channel 200 by factor 128
// gives 25728, then (25728 + 100) >> 8 = 100. A factor of 255 leaves the channel as it is and 0
// clears it.
unsigned ScaledChannel(unsigned channel, unsigned factor) {
  const unsigned product = channel * factor + 128;
  return (product + (product >> 8)) >> 8;
}

// Bilinear filter at one point. The coordinates are fixed point with 16 fraction bits, of which
// just the upper 8 become the weight, so steps finer than 1/256 of a texel change nothing by
// themselves.
Pixel SampledOne(const Bitmap& texture, std::int64_t u, std::int64_t v) {
  // Outside the texture the nearest edge texel is repeated, so a point beyond an edge is clear
  // only if the edge texels it meets are.
  const auto texel = [&](std::int64_t x, std::int64_t y) {
    return texture.At(static_cast<int>(std::clamp<std::int64_t>(x, 0, texture.width - 1)),
                      static_cast<int>(std::clamp<std::int64_t>(y, 0, texture.height - 1)));
  };
  // The shift rounds down for negative values too: u = -1 gives x = -1 with weight 255, so the
  // texel to its right is still column 0.
  const std::int64_t x = u >> 16, y = v >> 16;
  const unsigned across = u >> 8 & 0xFF, down = v >> 8 & 0xFF;
  // Mixes down each column first and then across. The order counts, because each mix rounds to
  // whole bytes and the other order can differ by one.
  return MixOne(MixOne(texel(x, y), texel(x, y + 1), down),
                MixOne(texel(x + 1, y), texel(x + 1, y + 1), down), across);
}

/// Texels of any colour, with clear stretches as sprites have at their edges.
Bitmap Texture(Generator& chance, int width, int height) {
  Bitmap texture(width, height);
  for (int y = 0; y < height; ++y) {
    // Each clear stretch is shorter than half the row, so some texels in the middle can have
    // colour. Widths start at 2, which keeps the bound passed to Below at 1 or more.
    const int clearLeft = chance.Below(width / 2), clearRight = width - chance.Below(width / 2);
    for (int x = 0; x < width; ++x) {
      const auto alpha = static_cast<unsigned>(chance.Below(256));
      const auto channel = [&] { return static_cast<unsigned>(chance.Below(256)); };
      const bool clear = x < clearLeft || x >= clearRight || chance.Below(8) == 0;
      // A clear texel is zero in its colour bytes as well as its alpha, which is what lets a
      // sampler leave out pixels that lie wholly among such texels.
      texture.Row(y)[x] = clear ? 0 : Premultiplied(channel(), channel(), channel(), alpha);
    }
  }
  return texture;
}

TEST(Spans, SampleGivesEachPixelOfItsScalarFilterForAnyWalk) {
  Generator chance(26);
  // Kept through all rounds, so whatever an earlier and longer run left in it must not show in a
  // later one.
  std::vector<Pixel> texels;
  for (int round = 0; round < 3000; ++round) {
    const Bitmap texture = Texture(chance, chance.Between(2, 300), chance.Between(2, 120));
    // Starts lie from three texels before the texture to two past it.
    const auto coordinate = [&](int size) {
      return static_cast<std::int64_t>(chance.Between(-3.f, size + 2.f) * kOneTexel);
    };
    // Along a row, upright, at any scale, or turned; sometimes from or to beyond the edges.
    const int kind = chance.Below(4);
    const auto step = [&](float most) {
      return static_cast<std::int64_t>(chance.Between(-most, most) * kOneTexel);
    };
    Walk walk{coordinate(texture.width), coordinate(texture.height), step(3), step(1)};
    // Level walks to the right. Kinds 2 and 3 keep the random slope and may also run backwards.
    if (kind == 0) walk.dv = 0, walk.du = std::abs(walk.du);
    // Level walks whose step is a ratio of small whole numbers. At 1:1 each pixel has the same
    // fraction, which random steps would hardly ever give.
    if (kind == 1) walk.dv = 0, walk.du = kOneTexel * chance.Between(1, 3) / chance.Between(1, 3);
    const int count = chance.Between(1, 200);
    // The fill is not zero, so a pixel inside the returned part that was never written shows up as
    // a mismatch.
    std::vector<Pixel> out(count + kSlack, 0xDEADBEEF);
    const Part part = Sample(texture, walk, count, out.data(), texels);
    ASSERT_LE(0, part.first);
    ASSERT_LE(part.end, count);
    for (int i = 0; i < count; ++i) {
      // Positions are whole numbers, so multiplying by `i` gives exactly what adding the step `i`
      // times would, with no drift.
      const Pixel expected = SampledOne(texture, walk.u + i * walk.du, walk.v + i * walk.dv);
      if (i >= part.first && i < part.end) {
        ASSERT_EQ(out[i], expected) << "round " << round << ", pixel " << i;
      } else {
        // Sample may leave out pixels before `first` and from `end` on, but only where the filter
        // would have given a fully clear pixel.
        ASSERT_EQ(expected, 0u) << "round " << round << ", pixel " << i << " left out";
      }
    }
  }
}

TEST(Spans, MultiplyAndBlendOverGiveEachPixelOfTheirScalarForms) {
  Generator chance(62);
  for (int round = 0; round < 500; ++round) {
    const int count = chance.Between(1, 40);
    // The target gets no slack, unlike the source: BlendOver has to keep its writes within `count`
    // pixels.
    std::vector<Pixel> source(count + kSlack), target(count), expected(count);
    // Any alpha, or stretches of opaque and of clear pixels among others, as a sprite's are.
    const bool stretches = round % 2 == 1;
    unsigned alpha = 0;
    for (int i = 0; i < count; ++i) {
      const auto channel = [&] { return static_cast<unsigned>(chance.Below(256)); };
      // In odd rounds the alpha carries over from pixel to pixel and changes about once in eight.
      // A third of the changes take any value and the rest are 0 or 255, so steps meet uniform and
      // mixed groups alike.
      if (!stretches || chance.Below(8) == 0)
        alpha = chance.Below(3) == 0 ? channel() : chance.Below(2) * 255;
      source[i] = Premultiplied(channel(), channel(), channel(), stretches ? alpha : channel());
      target[i] = static_cast<Pixel>(chance.Next());
    }
    const auto byte = [&] { return static_cast<std::uint8_t>(chance.Below(256)); };
    const Tint tint{byte(), byte(), byte(), byte()};
    // Multiply works in place, and the untinted source is still needed for the expected values and
    // for the blend below.
    std::vector<Pixel> tinted = source;
    Multiply(tinted.data(), count, tint);
    for (int i = 0; i < count; ++i) {
      const auto channel = [&](int shift) { return source[i] >> shift & 0xFF; };
      // Alpha lies in the top byte, then red, green and blue.
      const Pixel product = ScaledChannel(channel(24), tint.a) << 24 |
                            ScaledChannel(channel(16), tint.r) << 16 |
                            ScaledChannel(channel(8), tint.g) << 8 | ScaledChannel(channel(0), tint.b);
      ASSERT_EQ(tinted[i], product) << "round " << round << ", pixel " << i;
      Pixel blended = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        // What is behind shows through by 255 less the source's alpha. The source's own channels
        // are already multiplied by alpha and are added as they are.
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
    // Each length up to 40 is tried, so every remainder left after whole steps comes up for the
    // narrower widths.
    for (int count = 1; count <= 40; ++count) {
      std::vector<Pixel> row(count + kSlack, colour), expected(count);
      for (Pixel& pixel : expected) pixel = static_cast<Pixel>(chance.Next());
      // Both rows start from the same background. The copy must come before BlendOver, which
      // overwrites `expected`.
      std::vector<Pixel> target = expected;
      BlendOver(row.data(), count, expected.data());
      BlendPlain(colour, count, target.data());
      ASSERT_EQ(target, expected) << std::hex << colour << std::dec << ", " << count << " pixels";
    }
  }
}

Pixel ScaledOne(Pixel pixel, Tint tint) {
  return ScaledChannel(pixel >> 24, tint.a) << 24 | ScaledChannel(pixel >> 16 & 0xFF, tint.r) << 16 |
         ScaledChannel(pixel >> 8 & 0xFF, tint.g) << 8 | ScaledChannel(pixel & 0xFF, tint.b);
}

Pixel OverOne(Pixel source, Pixel target) {
  Pixel blended = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const unsigned under = ScaledChannel(target >> shift & 0xFF, 255 - (source >> 24));
    // The cap matters for a source with more colour than alpha: red 64 with alpha 0 over red 200
    // sums to 264 and stays at 255 instead of spilling into the next channel.
    blended |= std::min(255u, (source >> shift & 0xFF) + under) << shift;
  }
  return blended;
}

/// Filters a run with one form of the kernels, then tints it and blends it, and blends the colour of its
/// first pixel as a row of its own, comparing each pixel with the scalar forms. Pixels past the run's end,
/// in the target, are left as they were.
void ExpectScalarPixels(const Kernels& form, const Bitmap& texture, const Walk& walk, int count, Tint tint,
                        Generator& chance) {
  std::vector<Pixel> texels;
  std::vector<Pixel> pixels(count + kSlack, 0xDEADBEEF);
  const Part part = form.sample(texture, walk, count, pixels.data(), texels);
  ASSERT_LE(0, part.first);
  ASSERT_LE(part.end, count);
  for (int i = 0; i < count; ++i) {
    const Pixel expected = SampledOne(texture, walk.u + i * walk.du, walk.v + i * walk.dv);
    if (i < part.first || i >= part.end) {
      ASSERT_EQ(expected, 0u) << "pixel " << i << " left out";
      // Pixels outside the part may hold the fill or anything else, so they are cleared as the
      // caller of a sampler must do before tinting and blending the whole run.
      pixels[i] = 0;
    } else {
      ASSERT_EQ(pixels[i], expected) << "pixel " << i;
    }
  }
  const std::vector<Pixel> sampled = pixels;
  form.multiply(pixels.data(), count, tint);
  // The slack here holds random pixels too, so a write past the run's end is noticed in the last
  // loop.
  std::vector<Pixel> behind(count + kSlack);
  for (Pixel& pixel : behind) pixel = static_cast<Pixel>(chance.Next());
  std::vector<Pixel> target = behind, plain = behind;
  form.blendOver(pixels.data(), count, target.data());
  // Takes the first pixel after tinting, so this colour may have alpha 0 and still add light.
  form.blendPlain(pixels[0], count, plain.data());
  for (int i = 0; i < count + kSlack; ++i) {
    const bool drawn = i < count;
    if (drawn) ASSERT_EQ(pixels[i], ScaledOne(sampled[i], tint)) << "pixel " << i;
    ASSERT_EQ(target[i], drawn ? OverOne(pixels[i], behind[i]) : behind[i]) << "pixel " << i;
    ASSERT_EQ(plain[i], drawn ? OverOne(pixels[0], behind[i]) : behind[i]) << "pixel " << i;
  }
}

TEST(Spans, EachFormOfTheKernelsGivesEachPixelOfTheirScalarFormsForAnyRun) {
  // The form four pixels wide has to be the last in the list, whatever others come before it.
  ASSERT_EQ(Runnable().back().width, 4);
  for (const Kernels& form : Runnable()) {
    // Seeded anew for each form, so all forms face the same textures, walks and tints.
    Generator chance(91);
    for (int round = 0; round < 2000; ++round) {
      // Filtered along a row, upright or turned, from or to beyond the edges.
      const Bitmap texture = Texture(chance, chance.Between(2, 120), chance.Between(2, 60));
      const auto coordinate = [&](int size) {
        return static_cast<std::int64_t>(chance.Between(-3.f, size + 2.f) * kOneTexel);
      };
      const auto step = [&](float most) {
        return static_cast<std::int64_t>(chance.Between(-most, most) * kOneTexel);
      };
      Walk walk{coordinate(texture.width), coordinate(texture.height), step(3), step(1)};
      // A third of the walks run level to the right; the others nearly all slope.
      if (round % 3 == 0) walk.dv = 0, walk.du = std::abs(walk.du);
      const int count = chance.Between(1, 60);
      const auto byte = [&] { return static_cast<std::uint8_t>(chance.Below(256)); };
      const Tint tint{byte(), byte(), byte(), chance.Below(3) == 0 ? std::uint8_t{0xFF} : byte()};
      SCOPED_TRACE(testing::Message() << form.width << " at once, round " << round);
      ExpectScalarPixels(form, texture, walk, count, tint, chance);
      // A failed ASSERT leaves only the helper, so without this the loops would go on and repeat
      // the failure.
      if (testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST(Spans, EachFormOfTheKernelsGivesEachPixelOfTheirScalarFormsAtTheEndsOfItsSteps) {
  // Runs of lengths about each width, whose last pixel lies a few texels before the texture's last, or past
  // it, on its last rows, so that the steps read up to its end; along a row at steps below, at and above two
  // texels a pixel, where the along-row path changes, and turned and mirrored.
  Generator chance(17);
  constexpr int kWidth = 70, kHeight = 5;
  const auto texels = [&](int kind) {
    Bitmap texture = Texture(chance, kWidth, kHeight);
    // Kind 0 keeps the sprite. The others replace every texel, so whole steps are clear, opaque or
    // half covered. The order must match `kinds`.
    for (Pixel& texel : texture.pixels) {
      const auto channel = [&] { return static_cast<unsigned>(chance.Below(256)); };
      if (kind == 1) texel = 0;
      if (kind == 2) texel = Premultiplied(channel(), channel(), channel(), 255);
      if (kind == 3) texel = Premultiplied(channel(), channel(), channel(), 128);
    }
    return texture;
  };
  const Bitmap textures[] = {texels(0), texels(1), texels(2), texels(3)};
  const char* const kinds[] = {"sprite", "clear", "opaque", "half"};
  constexpr std::int64_t kTwo = 2 * kOneTexel;
  const std::pair<std::int64_t, std::int64_t> steps[] = {{kOneTexel / 4, 0},
                                                         {kOneTexel, 0},
                                                         {kOneTexel * 3 / 2, 0},
                                                         {kTwo - 1, 0},
                                                         {kTwo, 0},
                                                         {kTwo + 1, 0},
                                                         {kOneTexel * 33 / 10, 0},
                                                         {kOneTexel, kOneTexel / 10},
                                                         {kOneTexel * 9 / 10, -kOneTexel * 3 / 10},
                                                         {-kOneTexel, 0},
                                                         {-kOneTexel * 6 / 5, kOneTexel / 5}};
  const int counts[] = {1, 2, 3, 7, 8, 9, 15, 16, 17, 23, 31, 32, 33, 47, 48, 49, 64, 65};
  // With 0 the right neighbour of the last pixel's texel is the last column, 69. With -1 the texel
  // itself is column 69, and with -3 it is 71, beyond the texture.
  const int shortOfTheEnd[] = {0, 1, 2, 3, 5, -1, -3};
  const std::int64_t fractions[] = {0, kOneTexel / 2, kOneTexel - 1};
  const Tint tints[] = {Tint{}, {200, 100, 50, 255}, {128, 128, 128, 128}, {90, 255, 30, 0}};
  int turn = 0;
  for (const Kernels& form : Runnable()) {
    for (int kind = 0; kind < 4; ++kind) {
      for (const auto [du, dv] : steps) {
        for (const int count : counts) {
          for (const int shortBy : shortOfTheEnd) {
            for (const std::int64_t fraction : fractions) {
              // The last pixel's texels: the last rows, and a column `shortBy` before the last one.
              const std::int64_t lastU = (std::int64_t{kWidth - 2 - shortBy} << 16) + fraction;
              // Row 3, whose lower neighbour is the last row. Its fraction runs against that of
              // `lastU`, so the smallest weight across meets the largest one down.
              const std::int64_t lastV = (std::int64_t{kHeight - 2} << 16) + kOneTexel - 1 - fraction;
              // Works back from the last pixel to the start. Three pixels at one texel each that
              // end in column 68 start in column 66; long runs with large steps start well before
              // the left edge.
              const Walk walk{lastU - (count - 1) * du, lastV - (count - 1) * dv, du, dv};
              SCOPED_TRACE(testing::Message()
                           << form.width << " at once, " << kinds[kind] << " texels, step " << du << " " << dv
                           << ", " << count << " pixels, " << shortBy << " short of the end, " << fraction);
              // Tints take turns instead of multiplying the number of runs by four. Each count
              // makes 7 * 3 = 21 runs, one more than a multiple of four, so the same place and
              // fraction meets the next tint at the next count.
              ExpectScalarPixels(form, textures[kind], walk, count, tints[turn++ % 4], chance);
              if (testing::Test::HasFatalFailure()) return;
            }
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace engine::spans
