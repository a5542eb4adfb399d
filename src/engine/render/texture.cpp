/*
 * Numbers the versions of textures and builds textures that draw their bitmap on demand.
 */
#include "engine/render/texture.h"

#include <atomic>

namespace engine {

std::uint64_t Texture::NewVersion() {
  static std::atomic<std::uint64_t> latest = 0;
  return ++latest;
}

std::shared_ptr<Texture> Texture::Of(std::function<Bitmap()> draw, int levels) {
  return std::make_shared<Texture>(levels, [draw = std::move(draw)](int level) {
    Bitmap bitmap = draw();
    // Level 2 draws at full size, then halves twice.
    for (; level > 0; --level) bitmap = Halved(bitmap);
    return bitmap;
  });
}

}  // namespace engine
