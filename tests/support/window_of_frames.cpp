#include "support/window_of_frames.h"

#include <algorithm>
#include <stdexcept>

namespace glimtor {

WindowOfFrames::WindowOfFrames(Driver& driver) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  driver.SetFrameRunner([this](Engine& engine) { engine.Frame(kFrameSeconds, [this] { Check(); }); });
}

WindowOfFrames::~WindowOfFrames() {
  surface_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowOfFrames::Check() {
  const DrawList& list = description_.Describe();
  if (!window_) {
    window_.reset(SDL_CreateWindow("", 0, 0, list.Width(), list.Height(), SDL_WINDOW_HIDDEN));
    if (!window_) throw std::runtime_error(SDL_GetError());
    surface_ = std::make_unique<WindowSurface>(window_.get());
  }
  sent += surface_->Show(list);
  // One of another size makes the next frame differ everywhere, and so drawn whole. It reads the same
  // textures, so that none of them lies idle in it and is dropped and read again.
  tiny_.Begin(1, 1, {});
  for (const DrawList::Batch& batch : list.Batches()) {
    tiny_.SetPaint(std::const_pointer_cast<Texture>(batch.texture), batch.paint.level, batch.paint.opaque);
    tiny_.AddTriangle({}, {}, {});
  }
  whole_.Draw(tiny_);
  ++frames;
  if (!Holds(whole_.Draw(list))) ++stale;
}

bool WindowOfFrames::Holds(const Bitmap& whole) {
  const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (surface->w != whole.width || surface->h != whole.height) return false;
  // In a format with alpha, which a surface without it gives as opaque.
  held_.resize(whole.pixels.size());
  SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                    SDL_PIXELFORMAT_ARGB8888, held_.data(), surface->w * sizeof(Pixel));
  return std::ranges::equal(held_, whole.pixels);
}

}  // namespace glimtor
