#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "drive/driver.h"
#include "engine/host/window_surface.h"
#include "support/description_check.h"

namespace glimtor {

/// Shows each of the player's frames as a window without a graphics card does, sent only where it changed,
/// in a window of SDL's dummy display, whose surface is memory; and compares what it then holds with the
/// frame drawn whole. Its description is checked as a `Player`'s is.
///
///     Player player;
///     WindowOfFrames window(player);
///     player.Start();
///     EXPECT_EQ(window.stale, 0);
class WindowOfFrames {
 public:
  explicit WindowOfFrames(Driver& driver);
  ~WindowOfFrames();

  int frames = 0;
  /// Those after which the window held anything else than the frame drawn whole.
  int stale = 0;
  std::int64_t sent = 0;

 private:
  void Check();
  bool Holds(const Bitmap& whole);

  DescriptionCheck description_;
  /// Without short cuts.
  SoftwareBackend whole_{true};
  DrawList tiny_;
  std::vector<Pixel> held_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<WindowSurface> surface_;
};

}  // namespace glimtor
