// The inner loops, for `kWidth` pixels at once, and with `kAvx2` or `kAvx512` where that instruction set may
// be used. spans.cpp includes this file once for each width that it builds, each in a namespace of its own.
// Channels are worked on in two halves, each channel in a 16-bit lane.

using Many = std::uint32_t __attribute__((vector_size(4 * kWidth)));
using Lanes = std::uint16_t __attribute__((vector_size(4 * kWidth)));
using Pairs = std::uint64_t __attribute__((vector_size(4 * kWidth)));
using Bytes = std::uint8_t __attribute__((vector_size(4 * kWidth)));
using Indices = std::make_integer_sequence<int, kWidth>;

template <class T>
T Load(const Pixel* pixels) {
  T value;
  std::memcpy(&value, pixels, sizeof value);
  return value;
}
void Store(Pixel* pixels, Many many) { std::memcpy(pixels, &many, sizeof many); }

Lanes BlueRed(Many many) { return Lanes(many) & 0xFF; }
Lanes GreenAlpha(Many many) { return Lanes(many) >> 8; }
Lanes Twice(Many values) { return Lanes(values | values << 16); }
/// Both halves come as 256 times their value.
Many Joined(Lanes blueRed, Lanes greenAlpha) { return Many(blueRed >> 8 | (greenAlpha & 0xFF00)); }

/// `weight` is `b`'s share of 256. The lanes may overflow on the way, as the result fits.
Many Mix(Many a, Many b, Lanes weight) {
  const Lanes low = BlueRed(a), high = GreenAlpha(a);
  return Joined((low << 8) + (BlueRed(b) - low) * weight + 128,
                (high << 8) + (GreenAlpha(b) - high) * weight + 128);
}

/// Each channel times its factor out of 255, rounded.
Many Scaled(Many many, Lanes blueRed, Lanes greenAlpha) {
  const Lanes low = BlueRed(many) * blueRed + 128, high = GreenAlpha(many) * greenAlpha + 128;
  return Joined(low + (low >> 8), high + (high >> 8));
}

Many Over(Many source, Many target) {
  const Lanes rest = Twice(~source >> 24);
  return Many(__builtin_elementwise_add_sat(Bytes(source), Bytes(Scaled(target, rest, rest))));
}

template <int... kIndex>
Many Evens(Many pairs, Many more, std::integer_sequence<int, kIndex...>) {
  return __builtin_shufflevector(pairs, more, 2 * kIndex...);
}
template <int... kIndex>
Many Odds(Many pairs, Many more, std::integer_sequence<int, kIndex...>) {
  return __builtin_shufflevector(pairs, more, 2 * kIndex + 1 ...);
}
/// The left and the right pixels of pairs, in order.
Many Lefts(Many pairs, Many more) { return Evens(pairs, more, Indices()); }
Many Rights(Many pairs, Many more) { return Odds(pairs, more, Indices()); }

/// Each of the first or the second half of the values, twice over.
template <int kHalf, int... kIndex>
Many Doubled(Many values, std::integer_sequence<int, kIndex...>) {
  return __builtin_shufflevector(values, values, kHalf * kWidth / 2 + kIndex / 2 ...);
}

/// The pixel at each of half of the places, and its right-hand neighbour.
Many Paired(const Pixel* const* places) {
  Pairs pairs;
  for (int i = 0; i < kWidth / 2; ++i) pairs[i] = Load<std::uint64_t>(places[i]);
  return Many(pairs);
}

/// Blends the pixel at each place with its right-hand neighbour.
Many MixAcross(const Pixel* const* places, Lanes weight) {
  const Many pairs = Paired(places), more = Paired(places + kWidth / 2);
  return Mix(Lefts(pairs, more), Rights(pairs, more), weight);
}

Many Fractions(Many coordinates) { return coordinates >> 8 & 0xFF; }
Lanes Fraction(Many coordinates) { return Twice(Fractions(coordinates)); }

template <int... kIndex>
Many Counted(std::integer_sequence<int, kIndex...>) {
  return Many{kIndex...};
}
Many Steps(std::int64_t first, std::int64_t step) {
  return static_cast<std::uint32_t>(first) + Counted(Indices()) * static_cast<std::uint32_t>(step);
}

// Each pixel mixes two rows of texels first, and then the two columns that gives, whatever the way, so that
// a pixel comes out the same wherever the run that it belongs to starts or ends.

/// The texel at each of half of the offsets from `first` on, and its right-hand neighbour.
Many PairedAt(const Pixel* texels, Many offsets, int first) {
  Pairs pairs;
  for (int i = 0; i < kWidth / 2; ++i) pairs[i] = Load<std::uint64_t>(texels + offsets[first + i]);
  return Many(pairs);
}

/// For pixels whose every texel lies inside the texture. Their coordinates are then below 2^31, so that those
/// of `kWidth` pixels at once fit in 32 bits.
void SampleInside(const Bitmap& texture, const Walk& walk, int count, Pixel* out) {
  const auto width = static_cast<std::uint32_t>(texture.width);
  const Pixel* const upper = texture.pixels.data();
  const Pixel* const lower = upper + width;
  Many u = Steps(walk.u, walk.du), v = Steps(walk.v, walk.dv);
  for (int i = 0; i < count; i += kWidth) {
    if (count - i < kWidth) {
      // Past the run, the last step's lanes stay on its last pixel, whose texels lie inside.
      const Many held =
          __builtin_elementwise_min(Counted(Indices()), Many{} + static_cast<std::uint32_t>(count - 1 - i));
      u = static_cast<std::uint32_t>(walk.u + i * walk.du) + held * static_cast<std::uint32_t>(walk.du);
      v = static_cast<std::uint32_t>(walk.v + i * walk.dv) + held * static_cast<std::uint32_t>(walk.dv);
    }
    const Many offsets = (v >> 16) * width + (u >> 16);
    const Many down = Fractions(v);
    const Many pairs =
        Mix(PairedAt(upper, offsets, 0), PairedAt(lower, offsets, 0), Twice(Doubled<0>(down, Indices())));
    const Many more = Mix(PairedAt(upper, offsets, kWidth / 2), PairedAt(lower, offsets, kWidth / 2),
                          Twice(Doubled<1>(down, Indices())));
    Store(out + i, Mix(Lefts(pairs, more), Rights(pairs, more), Fraction(u)));
    u += static_cast<std::uint32_t>(kWidth * walk.du), v += static_cast<std::uint32_t>(kWidth * walk.dv);
  }
}

Pixel SampleClamped(const Bitmap& texture, std::int64_t u, std::int64_t v) {
  Many texel[2][2];
  for (int right = 0; right < 2; ++right) {
    for (int down = 0; down < 2; ++down) {
      texel[right][down] =
          Many{texture.At(std::clamp<std::int64_t>((u >> 16) + right, 0, texture.width - 1),
                          std::clamp<std::int64_t>((v >> 16) + down, 0, texture.height - 1))};
    }
  }
  const Lanes across = Fraction(Steps(u, 0)), down = Fraction(Steps(v, 0));
  return Mix(Mix(texel[0][0], texel[0][1], down), Mix(texel[1][0], texel[1][1], down), across)[0];
}

bool Clear(Many pixels) {
  for (int i = 1; i < kWidth; ++i) pixels[0] |= pixels[i];
  return pixels[0] == 0;
}

/// The first of a run's pixels whose coordinate across is at least `coordinate`, or `count`.
int FirstReaching(const Walk& walk, int count, std::int64_t coordinate) {
  if (walk.u >= coordinate) return 0;
  if (walk.du <= 0) return count;
  return static_cast<int>(std::min<std::int64_t>(count, (coordinate - walk.u + walk.du - 1) / walk.du));
}

/// The pixels of a run along a row, at most two texels a pixel, picked by index out of loads of texels. A
/// template, so that it is only built where it is used.
template <class Many>
void MixPicked(const Pixel* origin, std::int64_t du, std::int64_t u, Many across, Part part, Pixel* out) {
  if constexpr (kAvx512) {
    // Sixteen pixels span no more than 32 texels: two loads, from which each pixel's two are picked.
    for (int i = part.first; i < part.end; i += 16, u += 16 * du) {
      const std::int64_t first = u >> 16;
      const __m512i low = _mm512_loadu_si512(origin + first), high = _mm512_loadu_si512(origin + first + 16);
      const Many column = (across - static_cast<std::uint32_t>(first << 16)) >> 16;
      const auto picked = [&](Many indices) {
        return Many(_mm512_permutex2var_epi32(low, __m512i(indices), high));
      };
      Store(out + i, Mix(picked(column), picked(column + 1), Fraction(across)));
      across += static_cast<std::uint32_t>(16 * du);
    }
  } else {
    // Four pixels span no more than eight texels: a load for each four.
    const auto picked = [&](std::int64_t from, Many indices) {
      const __m256i texels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(origin + from));
      return Many(_mm256_permutevar8x32_epi32(texels, __m256i(indices)));
    };
    for (int i = part.first; i < part.end; i += 8, u += 8 * du) {
      const std::int64_t first = u >> 16, second = (u + 4 * du) >> 16;
      const Many starts = __builtin_shufflevector(Many{} + static_cast<std::uint32_t>(first << 16),
                                                  Many{} + static_cast<std::uint32_t>(second << 16), 0, 1, 2,
                                                  3, 12, 13, 14, 15);
      const Many column = (across - starts) >> 16, next = column + 1;
      const Many low = picked(first, __builtin_shufflevector(column, next, 0, 1, 2, 3, 8, 9, 10, 11));
      const Many high = picked(second, __builtin_shufflevector(column, next, 4, 5, 6, 7, 12, 13, 14, 15));
      Store(out + i, Mix(__builtin_shufflevector(low, high, 0, 1, 2, 3, 8, 9, 10, 11),
                         __builtin_shufflevector(low, high, 4, 5, 6, 7, 12, 13, 14, 15), Fraction(across)));
      across += static_cast<std::uint32_t>(8 * du);
    }
  }
}

/// For a run along one row of texels, inside the texture, from left to right: the two rows are mixed once
/// for every texel, and each pixel then only mixes two neighbours. Clear texels at either end are not drawn.
Part SampleAlongRow(const Bitmap& texture, const Walk& walk, int count, Pixel* out,
                    std::vector<Pixel>& texels) {
  const std::int64_t left = walk.u >> 16;
  const int columns = static_cast<int>(((walk.u + (count - 1) * walk.du) >> 16) - left) + 2;
  // The last pixels are worked on beyond the end, which reads on by as many steps.
  const std::size_t room = columns + (kWidth - 1) * ((walk.du >> 16) + 1) + 2 * kWidth;
  if (texels.size() < room) texels.resize(room);
  const Pixel* const upper = texture.Row(static_cast<int>(walk.v >> 16)) + left;
  const Pixel* const lower = upper + texture.width;
  Pixel* const mixed = texels.data();
  const Lanes down = Fraction(Steps(walk.v, 0));
  // The texels past the last column that the loads bring along are mixed too, unless the texture ends.
  const Pixel* const end = texture.pixels.data() + texture.pixels.size();
  const auto loaded = static_cast<int>(std::min<std::ptrdiff_t>(columns, end - lower - kWidth + 1));
  int column = 0;
  for (; column < loaded; column += kWidth) {
    Store(mixed + column, Mix(Load<Many>(upper + column), Load<Many>(lower + column), down));
  }
  for (; column < columns; ++column) mixed[column] = Mix(Many{upper[column]}, Many{lower[column]}, down)[0];

  int inked = 0, lastInked = columns - 1;
  while (inked + kWidth <= columns && Clear(Load<Many>(mixed + inked))) inked += kWidth;
  while (inked < columns && mixed[inked] == 0) ++inked;
  if (inked == columns) return {};
  while (lastInked >= kWidth && Clear(Load<Many>(mixed + lastInked - kWidth + 1))) lastInked -= kWidth;
  while (mixed[lastInked] == 0) --lastInked;
  // A pixel is clear where both of its texels are.
  const Part part{FirstReaching(walk, count, (left + inked - 1) << 16),
                  FirstReaching(walk, count, (left + lastInked + 1) << 16)};

  std::int64_t u = walk.u + part.first * walk.du;
  Many across = Steps(u, walk.du);
  const Pixel* const origin = mixed - left;
  if constexpr (kAvx2) {
    if (walk.du <= 2 * kOneTexel) return MixPicked(origin, walk.du, u, across, part, out), part;
  }
  for (int i = part.first; i < part.end; i += kWidth) {
    const Pixel* places[kWidth];
    for (int k = 0; k < kWidth; ++k, u += walk.du) places[k] = origin + (u >> 16);
    Store(out + i, MixAcross(places, Fraction(across)));
    across += static_cast<std::uint32_t>(kWidth * walk.du);
  }
  return part;
}

Part Sample(const Bitmap& texture, const Walk& walk, int count, Pixel* out, std::vector<Pixel>& texels) {
  const auto inside = [&](int i) {
    const std::int64_t x = (walk.u + i * walk.du) >> 16, y = (walk.v + i * walk.dv) >> 16;
    return x >= 0 && y >= 0 && x < texture.width - 1 && y < texture.height - 1;
  };
  // A step longer than the texture leaves at most one pixel inside it, and would have the row's texels read
  // on far beyond that one.
  const bool along = walk.dv == 0 && walk.du >= 0 && walk.du < std::int64_t{texture.width} * kOneTexel;
  if (count > 0 && along && inside(0) && inside(count - 1))
    return SampleAlongRow(texture, walk, count, out, texels);
  int first = 0;
  for (; first < count && !inside(first); ++first)
    out[first] = SampleClamped(texture, walk.u + first * walk.du, walk.v + first * walk.dv);
  // The pixels between two whose texels lie inside have theirs inside too.
  int end = count;
  while (end > first && !inside(end - 1)) --end;
  SampleInside(texture, {walk.u + first * walk.du, walk.v + first * walk.dv, walk.du, walk.dv}, end - first,
               out + first);
  for (int i = end; i < count; ++i)
    out[i] = SampleClamped(texture, walk.u + i * walk.du, walk.v + i * walk.dv);
  return {0, count};
}

void Multiply(Pixel* pixels, int count, Tint tint) {
  const Lanes blueRed = Lanes(Many{} + (Pixel{tint.r} << 16 | tint.b));
  const Lanes greenAlpha = Lanes(Many{} + (Pixel{tint.a} << 16 | tint.g));
  for (int i = 0; i < count; i += kWidth)
    Store(pixels + i, Scaled(Load<Many>(pixels + i), blueRed, greenAlpha));
}

/// Fewer than `kWidth` pixels, with masked loads and stores. A template, so that it is only built where it is
/// used.
template <class Many>
void BlendLast(const Pixel* source, int count, Pixel* target, Many) {
  if constexpr (kAvx512) {
    const auto wanted = static_cast<__mmask16>((1u << count) - 1);
    const Many behind = Many(_mm512_maskz_loadu_epi32(wanted, target));
    _mm512_mask_storeu_epi32(target, wanted, __m512i(Over(Load<Many>(source), behind)));
  } else {
    const __m256i wanted =
        _mm256_cmpgt_epi32(_mm256_set1_epi32(count), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const Many behind = Many(_mm256_maskload_epi32(reinterpret_cast<const int*>(target), wanted));
    _mm256_maskstore_epi32(reinterpret_cast<int*>(target), wanted, __m256i(Over(Load<Many>(source), behind)));
  }
}

/// `BlendOver` of a row of pixels that are all `colour`, without the row.
void BlendPlain(Pixel colour, int count, Pixel* target) {
  if (colour >> 24 == 0xFF) return void(std::fill_n(target, count, colour));
  if (colour == 0) return;
  const Many pixels = Many{} + colour;
  int i = 0;
  for (; i + kWidth <= count; i += kWidth) Store(target + i, Over(pixels, Load<Many>(target + i)));
  if constexpr (kAvx2) {
    Pixel row[kWidth];
    Store(row, pixels);
    if (i < count) return BlendLast(row, count - i, target + i, Many{});
  }
  for (; i < count; ++i) target[i] = Over(pixels, Many{target[i]})[0];
}

void BlendOver(const Pixel* source, int count, Pixel* target) {
  int i = 0;
  // Opaque pixels over anything give themselves, and clear ones leave what is behind them, as most of a
  // sprite's pixels are one or the other.
  for (; i + kWidth <= count; i += kWidth) {
    const Many pixels = Load<Many>(source + i);
    if (Clear(~pixels & 0xFF000000)) {
      Store(target + i, pixels);
    } else if (!Clear(pixels)) {
      Store(target + i, Over(pixels, Load<Many>(target + i)));
    }
  }
  if constexpr (kAvx2) {
    if (i < count) return BlendLast(source + i, count - i, target + i, Many{});
  }
  for (; i < count; ++i) target[i] = Over(Many{source[i]}, Many{target[i]})[0];
}

constexpr Kernels kKernels{kWidth, Sample, Multiply, BlendOver, BlendPlain};
