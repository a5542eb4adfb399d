/*
 * Draws a frame through one of two paths, chosen once when the backend is built. A renderer that
 * takes the premultiplied blend mode gets each batch as triangles, with textures uploaded on first
 * need and held in a cache. Any other renderer gets one finished picture, drawn in main memory and
 * copied over the whole target. Both paths upload through the same function, which throws when SDL
 * cannot make a texture.
 */
#include "engine/render/backend/sdl_backend.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Source plus target times one minus source alpha, for colour and alpha alike. Colour already
// holds its alpha: 128 at alpha 128 over 200 gives 128 + 200 * 127 / 255, about 228.
SDL_BlendMode PremultipliedBlend() {
  constexpr auto kOne = SDL_BLENDFACTOR_ONE, kRest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(kOne, kRest, SDL_BLENDOPERATION_ADD, kOne, kRest, SDL_BLENDOPERATION_ADD);
}

// A null texture counts as 0 by 0, so the first picture of any real size is uploaded afresh.
bool HasSize(SDL_Texture* texture, const Bitmap& bitmap) {
  int width = 0, height = 0;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  return width == bitmap.width && height == bitmap.height;
}

}  // namespace

void SdlBackend::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

SdlBackend::SdlBackend(SDL_Renderer* renderer)
    : renderer_(renderer), canBlend_(SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0) {}

void SdlBackend::Forget() {
  textures_.Clear();
  picture_.reset();
}

void SdlBackend::Draw(const DrawList& list) {
  if (!canBlend_) return DrawInSoftware(list);
  const Tint background = list.Background();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
  SDL_RenderClear(renderer_);
  for (const DrawList::Batch& batch : list.Batches()) {
    // An empty batch must stop here, as `DrawBatch` takes the front of its vertices.
    if (batch.count > 0 && !batch.clip.Empty()) DrawBatch(list, batch);
  }
  textures_.EndFrame();
}

void SdlBackend::DrawBatch(const DrawList& list, const DrawList::Batch& batch) {
  // SDL takes the blend mode from the texture, or from the renderer where there is none, so it is
  // set on whichever applies.
  const SDL_BlendMode blend = batch.paint.opaque ? SDL_BLENDMODE_NONE : PremultipliedBlend();
  SDL_Texture* texture = nullptr;
  if (batch.texture) {
    texture = textures_.For(batch, [&](const Bitmap& bitmap) { return Upload(bitmap); }).get();
    SDL_SetTextureBlendMode(texture, blend);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, blend);
  }
  const auto [left, top, right, bottom] = batch.clip;
  const SDL_Rect clip{left, top, right - left, bottom - top};
  SDL_RenderSetClipRect(renderer_, clip.w == list.Width() && clip.h == list.Height() ? nullptr : &clip);

  const Vertex& first = list.Vertices(batch).front();
  constexpr int kStride = sizeof(Vertex);
  // SDL steps through the vertices in place, so `Tint` must keep the byte layout of `SDL_Color`.
  // Without indices, each three vertices make a triangle.
  SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, kStride,
                        reinterpret_cast<const SDL_Color*>(&first.tint), kStride, &first.uv.x, kStride,
                        batch.count, nullptr, 0, 0);
}

void SdlBackend::DrawInSoftware(const DrawList& list) {
  const Bitmap& bitmap = software_.Draw(list);
  if (HasSize(picture_.get(), bitmap)) {
    SDL_UpdateTexture(picture_.get(), nullptr, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
  } else {
    picture_ = Upload(bitmap, PictureFormat());
    // It covers the window and is opaque, so it is copied rather than blended.
    SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
  }
  SDL_RenderCopy(renderer_, picture_.get(), nullptr, nullptr);
}

std::uint32_t SdlBackend::PictureFormat() const {
  // A window without alpha takes the same bytes, and SDL then copies them without converting.
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : SDL_PIXELFORMAT_UNKNOWN;
  // Without a window, or with any other window format, the picture keeps its alpha bytes.
  return format == SDL_PIXELFORMAT_RGB888 ? format : SDL_PIXELFORMAT_ARGB8888;
}

SdlBackend::SdlTexture SdlBackend::Upload(const Bitmap& bitmap) const {
  return Upload(bitmap, SDL_PIXELFORMAT_ARGB8888);
}

SdlBackend::SdlTexture SdlBackend::Upload(const Bitmap& bitmap, std::uint32_t format) const {
  SdlTexture texture(
      SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
  return texture;
}

}  // namespace engine
