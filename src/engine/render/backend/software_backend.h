#pragma once

#include "engine/render/backend/texture_cache.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Draws into memory with bilinear filtering. The same list always gives the same pixels.
class SoftwareBackend {
 public:
  /// The picture lasts until the next call.
  const Bitmap& Draw(const DrawList& list);

 private:
  TextureCache<Bitmap> textures_;
  Bitmap target_;
};

}  // namespace engine
