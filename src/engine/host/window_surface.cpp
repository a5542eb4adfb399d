#include "engine/host/window_surface.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

std::int64_t WindowSurface::Show(const DrawList& list) {
  const Bitmap& picture = software_.Draw(list);
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) {
    // The picture's changes are spent, so whatever surface comes next must be sent whole.
    whole_ = true;
    throw std::runtime_error(std::string("the window has no surface: ") + SDL_GetError());
  }
  // A new surface holds nothing yet, and one of another size than the picture cannot be kept up to date.
  const bool fits = surface->w == picture.width && surface->h == picture.height;
  if (surface != surface_ || !fits) whole_ = true;
  surface_ = fits ? surface : nullptr;

  std::vector<PixelRect> changed = whole_ ? std::vector{PixelRect{0, 0, std::min(surface->w, picture.width),
                                                                  std::min(surface->h, picture.height)}}
                                          : software_.Changed();
  std::erase_if(changed, &PixelRect::Empty);
  if (changed.empty()) return 0;
  // What a frame changed is only drawn once, so a frame that cannot be shown leaves the whole to the next.
  whole_ = true;
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return 0;
  for (const PixelRect& rect : changed) Copy(picture, *surface, rect);
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);

  std::vector<SDL_Rect> rects;
  std::int64_t sent = 0;
  for (const auto [left, top, right, bottom] : changed) {
    rects.push_back({left, top, right - left, bottom - top});
    sent += std::int64_t{right - left} * (bottom - top);
  }
  if (SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0) return 0;
  whole_ = false;
  return sent;
}

void WindowSurface::Copy(const Bitmap& picture, SDL_Surface& surface, const PixelRect& rect) const {
  const int width = rect.right - rect.left;
  const Pixel* from = picture.Row(rect.top) + rect.left;
  auto* to = static_cast<std::uint8_t*>(surface.pixels) + rect.top * surface.pitch +
             rect.left * surface.format->BytesPerPixel;
  const Uint32 format = surface.format->format;
  // The picture is opaque, so a surface without alpha takes the same bytes.
  if (format != SDL_PIXELFORMAT_RGB888 && format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_ConvertPixels(width, rect.bottom - rect.top, SDL_PIXELFORMAT_ARGB8888, from,
                      picture.width * sizeof(Pixel), format, to, surface.pitch);
    return;
  }
  for (int y = rect.top; y < rect.bottom; ++y, from += picture.width, to += surface.pitch) {
    std::memcpy(to, from, width * sizeof(Pixel));
  }
}

}  // namespace engine
