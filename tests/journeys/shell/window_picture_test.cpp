// What a window without a graphics card holds, each frame sent only where it changed, against the frame
// drawn whole, through the screens a player passes.

#include <SDL.h>

#include <memory>

#include "engine/host/window_surface.h"
#include "engine/render/renderer.h"
#include "game/common/common.h"
#include "support/player.h"

namespace glimtor {
namespace {

/// Shows every frame of the player's in a window of SDL's dummy display, whose surface is memory.
class WindowOfFrames {
 public:
  explicit WindowOfFrames(Driver& driver) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    tiny_.Begin(1, 1, {});
    driver.SetFrameRunner([this](Engine& engine) { engine.Frame(kFrameSeconds, [this] { Check(); }); });
  }
  ~WindowOfFrames() {
    surface_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  int frames = 0;
  int stale = 0;
  std::int64_t sent = 0;

 private:
  void Check() {
    const DrawList& list = renderer_.Describe();
    if (!window_) {
      window_.reset(SDL_CreateWindow("", 0, 0, list.Width(), list.Height(), SDL_WINDOW_HIDDEN));
      surface_ = std::make_unique<WindowSurface>(window_.get());
    }
    sent += surface_->Show(list);
    // One of another size makes the next frame differ everywhere, and so drawn whole.
    whole_.Draw(tiny_);
    ++frames;
    if (!Holds(whole_.Draw(list))) ++stale;
  }

  bool Holds(const Bitmap& whole) {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface->w != whole.width || surface->h != whole.height) return false;
    // In a format with alpha, which a surface without it gives as opaque.
    held_.resize(whole.pixels.size());
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, held_.data(), surface->w * sizeof(Pixel));
    return held_ == whole.pixels;
  }

  Renderer renderer_;
  SoftwareBackend whole_;
  DrawList tiny_;
  std::vector<Pixel> held_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
  std::unique_ptr<WindowSurface> surface_;
};

TEST(WindowPicture, HoldsEachFrameDrawnWholeFromTheStartScreenThroughTheMapsPopupsToAPlayedLevel) {
  Player player;
  player.HasWonLevels(59);
  WindowOfFrames window(player);
  player.Start();
  player.Wait(1.5);
  player.Press("PlayMain");
  player.AwaitScene("map");
  player.Until("MenuPlay");
  player.Wait(1.5);
  player.Press("MenuPlay/Image/Next");
  player.AwaitScene(scene::kGame);
  player.Ready();
  for (int shot = 0; shot < 3; ++shot) {
    player.Shoot({0, 2});
    player.Wait(1);
  }
  player.Escape();
  player.Wait(1);
  RecordProperty("pixels sent a frame", static_cast<int>(window.sent / window.frames));
  EXPECT_GT(window.frames, 400);
  EXPECT_EQ(window.stale, 0) << "of " << window.frames << " frames";
  // Most of each frame stands still.
  EXPECT_LT(window.sent, std::int64_t{window.frames} * 720 * 1280 / 2);
}

}  // namespace
}  // namespace glimtor
