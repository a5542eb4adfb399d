#include "engine/host/window_surface.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// Whether the surface's memory is laid out as the backend draws: whole pixels of 32 bits, whose alpha, if
/// any, takes the picture's, which is opaque.
bool HoldsPixels(const SDL_Surface& surface) {
  const Uint32 format = surface.format->format;
  return (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) &&
         surface.pitch % sizeof(Pixel) == 0 && !SDL_MUSTLOCK(&surface);
}

}  // namespace

std::int64_t WindowSurface::Show(const DrawList& list) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) {
    // Whatever surface comes next holds nothing that was sent.
    whole_ = true;
    throw std::runtime_error(std::string("the window has no surface: ") + SDL_GetError());
  }
  // A new surface holds nothing yet, even where it lies at the old one's place, and one of another size than
  // the frame cannot be kept up to date.
  const bool fits = surface->w == list.Width() && surface->h == list.Height();
  if (surface != surface_) DrawWholeNext();
  if (!fits) whole_ = true;
  surface_ = fits ? surface : nullptr;
  // What a frame changed is only drawn once, so a frame that cannot be shown leaves the whole to the next.
  const bool whole = std::exchange(whole_, true);

  const Bitmap* picture = nullptr;
  if (fits && HoldsPixels(*surface)) {
    software_.Draw(list, {static_cast<Pixel*>(surface->pixels), surface->w, surface->h,
                          surface->pitch / static_cast<int>(sizeof(Pixel))});
  } else {
    picture = &software_.Draw(list);
  }
  std::vector<PixelRect> changed = whole ? std::vector{PixelRect{0, 0, std::min(surface->w, list.Width()),
                                                                 std::min(surface->h, list.Height())}}
                                         : software_.Changed();
  std::erase_if(changed, &PixelRect::Empty);
  if (changed.empty()) {
    whole_ = whole;
    return 0;
  }
  if (picture) {
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return 0;
    for (const PixelRect& rect : changed) Copy(*picture, *surface, rect);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  }

  std::vector<SDL_Rect> rects;
  std::int64_t sent = 0;
  for (const auto [left, top, right, bottom] : changed) {
    rects.push_back({left, top, right - left, bottom - top});
    sent += std::int64_t{right - left} * (bottom - top);
  }
  // SDL hands the display shared memory and waits for it to be read, so the next frame cannot tear this one.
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
