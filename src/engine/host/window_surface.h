#pragma once

#include <cstdint>

#include "engine/render/backend/software_backend.h"

struct SDL_Window;
struct SDL_Surface;

namespace engine {

/// Shows the software backend's frames in the window's own surface. Where the surface is of the frame's
/// size and of a format of 32 bits without or with alpha unused, the backend draws straight into it, so
/// that the tiles it leaves alone are those of the frame before; otherwise it draws into a picture of its
/// own, which is copied. Only what changed is sent to the display, and a frame that changed nothing sends
/// nothing. The display must be done with the surface once SDL has sent it, as the next frame draws there.
class WindowSurface {
 public:
  /// The window must outlive it.
  explicit WindowSurface(SDL_Window* window) : window_(window) {}

  /// Returns how many pixels it sent.
  std::int64_t Show(const DrawList& list);
  /// For when the display has lost what the window showed, though the surface still holds it.
  void SendWholeNext() { whole_ = true; }
  /// For when the surface may have been replaced by another, which could lie where it was.
  void DrawWholeNext() {
    software_.DrawWholeNext();
    whole_ = true;
  }

 private:
  void Copy(const Bitmap& picture, SDL_Surface& surface, const PixelRect& rect) const;

  SDL_Window* window_;
  SoftwareBackend software_;
  /// What was last drawn on, which SDL replaces when the window's size changes.
  SDL_Surface* surface_ = nullptr;
  bool whole_ = true;
};

}  // namespace engine
