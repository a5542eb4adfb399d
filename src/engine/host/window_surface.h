#pragma once

#include <cstdint>

#include "engine/render/backend/software_backend.h"

struct SDL_Window;
struct SDL_Surface;

namespace engine {

/// Shows the software backend's pictures in the window's own surface. Only what changed is copied there and
/// sent to the display, and a frame that changed nothing sends nothing.
class WindowSurface {
 public:
  /// The window must outlive it.
  explicit WindowSurface(SDL_Window* window) : window_(window) {}

  /// Returns how many pixels it sent.
  std::int64_t Show(const DrawList& list);
  /// For when the display has lost what the window showed, or the surface may have been replaced.
  void SendWholeNext() { whole_ = true; }

 private:
  void Copy(const Bitmap& picture, SDL_Surface& surface, const PixelRect& rect) const;

  SDL_Window* window_;
  SoftwareBackend software_;
  /// What was last drawn on, which SDL replaces when the window's size changes.
  SDL_Surface* surface_ = nullptr;
  bool whole_ = true;
};

}  // namespace engine
