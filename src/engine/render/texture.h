#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/bitmap.h"

namespace engine {

/// Where a backend gets pixels from. A texture holds none itself unless its source does: they are asked
/// for when it is first drawn, and again if the backend has let them go meanwhile.
class Texture {
 public:
  /// Level 0 is the full size, and each further level half the one before.
  using Source = std::function<Bitmap(int level)>;

  Texture(int levels, Source source) : levels_(levels), source_(std::move(source)), version_(NewVersion()) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// Makes the smaller levels by halving what `draw` returns.
  static std::shared_ptr<Texture> Of(std::function<Bitmap()> draw, int levels = 1);

  int Levels() const { return levels_; }
  Bitmap Load(int level) const { return source_(level); }

  /// Tells the backends that the source now gives other pixels.
  void Invalidate() { version_ = NewVersion(); }
  /// Names the pixels: no two textures share a version, and a texture has a new one after `Invalidate`.
  std::uint64_t Version() const { return version_; }

 private:
  static std::uint64_t NewVersion();

  int levels_;
  Source source_;
  std::uint64_t version_;
};

}  // namespace engine
