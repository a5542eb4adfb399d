#include "engine/render/texture.h"

namespace engine {

std::shared_ptr<Texture> Texture::Of(std::function<Bitmap()> draw, int levels) {
  return std::make_shared<Texture>(levels, [draw = std::move(draw)](int level) {
    Bitmap bitmap = draw();
    for (; level > 0; --level) bitmap = Halved(bitmap);
    return bitmap;
  });
}

}  // namespace engine
