#pragma once

#include <cstdint>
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

  /// As premultiplied ARGB, or in an SDL pixel format of the same bytes.
  SdlTexture Upload(const Bitmap& bitmap) const;
  SdlTexture Upload(const Bitmap& bitmap, std::uint32_t format) const;
  /// The software backend's picture is opaque, so it may leave out the alpha.
  std::uint32_t PictureFormat() const;
  void DrawBatch(const DrawList& list, const DrawList::Batch& batch);
  void DrawInSoftware(const DrawList& list);

  SDL_Renderer* renderer_;
  bool canBlend_;
  TextureCache<SdlTexture> textures_;
  SoftwareBackend software_;
  SdlTexture picture_;
};

}  // namespace engine
