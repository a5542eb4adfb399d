#include "engine/render/bitmap.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace engine {
namespace {

/// A large page of memory, where the system has them, and also the smallest picture that is given memory of
/// its own; smaller ones come from the heap, as before.
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kSmallPage = 4096;

/// What a large picture's memory is mapped as: its pixels, rounded up to whole small pages.
constexpr std::size_t Mapped(std::size_t count) {
  return (count * sizeof(Pixel) + kSmallPage - 1) & ~(kSmallPage - 1);
}

Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
  constexpr Pixel kEven = 0x00FF00FF, kRounding = 0x00020002;
  const auto twoChannels = [&](int shift) {
    const Pixel sum =
        (a >> shift & kEven) + (b >> shift & kEven) + (c >> shift & kEven) + (d >> shift & kEven);
    return ((sum + kRounding) >> 2 & kEven) << shift;
  };
  return twoChannels(0) | twoChannels(8);
}

}  // namespace

Pixel* PixelMemory::allocate(std::size_t count) {
  if (count * sizeof(Pixel) < kLargePage) return static_cast<Pixel*>(::operator new(count * sizeof(Pixel)));
  // Maps a large page more than needed, so that the pixels can begin at a large page's start, and gives
  // back what lies before and after them.
  const std::size_t size = Mapped(count);
  void* mapped = mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  auto* const start = static_cast<char*>(mapped);
  auto* const aligned =
      reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(start) + kLargePage - 1) & ~(kLargePage - 1));
  if (aligned != start) munmap(start, aligned - start);
  munmap(aligned + size, start + kLargePage - aligned);
  // Only the whole large pages: one over the end would hold memory that no pixel uses.
  madvise(aligned, size & ~(kLargePage - 1), MADV_HUGEPAGE);
  return reinterpret_cast<Pixel*>(aligned);
}

void PixelMemory::deallocate(Pixel* pixels, std::size_t count) noexcept {
  if (count * sizeof(Pixel) < kLargePage) return ::operator delete(pixels);
  munmap(pixels, Mapped(count));
}

Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const Pixel* upper = bitmap.Row(2 * y);
    const Pixel* lower = bitmap.Row(std::min(2 * y + 1, bitmap.height - 1));
    Pixel* out = half.Row(y);
    for (int x = 0; x < half.width; ++x) {
      const int left = 2 * x, right = std::min(left + 1, bitmap.width - 1);
      out[x] = Mean(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

}  // namespace engine
