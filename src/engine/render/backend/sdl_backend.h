#pragma once

#include <memory>

#include "engine/render/backend/software_backend.h"
#include "engine/render/backend/texture_cache.h"
#include "engine/render/draw_list.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// Draws with one of SDL's renderers, which must outlive it. SDL's own software renderer can neither
/// filter triangles nor blend premultiplied colour, so it is only handed the software backend's picture.
class SdlBackend {
 public:
  explicit SdlBackend(SDL_Renderer* renderer);

  /// Leaves presenting to the caller.
  void Draw(const DrawList& list);
  /// For when the device has lost its textures.
  void Forget();

 private:
  struct Destroy {
    void operator()(SDL_Texture* texture) const;
  };
  using SdlTexture = std::unique_ptr<SDL_Texture, Destroy>;

  SdlTexture Upload(const Bitmap& bitmap) const;
  void DrawBatch(const DrawList& list, const DrawList::Batch& batch);
  void DrawInSoftware(const DrawList& list);

  SDL_Renderer* renderer_;
  bool canBlend_;
  TextureCache<SdlTexture> textures_;
  SoftwareBackend software_;
  SdlTexture picture_;
};

}  // namespace engine
