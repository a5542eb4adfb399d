#include "engine/host/window_surface.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cmath>
#include <memory>

#include "engine/core/random.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int kWidth = 120, kHeight = 200;
constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

/// The same for the same seed, as a texture may be drawn again.
Bitmap Noise(int width, int height, std::uint64_t seed) {
  Generator chance(seed);
  Bitmap bitmap(width, height);
  for (Pixel& pixel : bitmap.pixels) pixel = static_cast<Pixel>(chance.Next()) | 0xFF000000;
  return bitmap;
}

/// A window of SDL's dummy display, whose surface is memory that can be read back.
class HeadlessWindow : public testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_.reset(SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(window_) << SDL_GetError();
  }
  void TearDown() override {
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  /// What the window holds, as opaque pixels.
  Bitmap Held() const {
    const SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    Bitmap held(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_ARGB8888, held.pixels.data(), surface->w * sizeof(Pixel));
    for (Pixel& pixel : held.pixels) pixel |= 0xFF000000;
    return held;
  }

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
};

/// A backdrop with a few things moving over it, each now and then: the drift of a level.
struct Scene {
  Scene()
      : backdrop(Texture::Of([] { return Noise(61, 97, 1); })),
        ball(Texture::Of([] { return Noise(8, 8, 2); })) {}

  DrawList Frame(int frame) const {
    DrawList list;
    list.Begin(kWidth, kHeight, Color{0.1f, 0.2f, 0.3f});
    list.SetPaint(backdrop, 0, true);
    list.AddBox({}, {{0, 0}, {kWidth, kHeight}}, kWholeTexture, {});
    list.SetPaint(ball);
    for (int i = 0; i < 6; ++i) {
      // Each moves on its own beat, so that most frames move some and leave the rest.
      const int step = frame / (i + 2);
      const Vec2 at{std::fmod(7.3f * step + 19.f * i, kWidth + 20.f) - 10,
                    20.f + 28.f * i + std::sin(step * .7f)};
      list.AddBox({}, {at, at + Vec2{9.5f, 9.5f}}, kWholeTexture, {});
    }
    const float pulse = 1 + 0.1f * std::sin(frame * .2f);
    list.SetClip({{10, 150}, {110, 199}});
    list.AddBox({}, {Vec2{60, 186} - Vec2{30, 12} * pulse, Vec2{60, 186} + Vec2{30, 12} * pulse},
                kWholeTexture, Tint::Of(kWhite.WithAlpha(0.7f)));
    return list;
  }

  std::shared_ptr<Texture> backdrop;
  std::shared_ptr<Texture> ball;
};

TEST_F(HeadlessWindow, HoldsAfterEachPartialSendWhatTheFrameDrawnWholeIs) {
  const Scene scene;
  WindowSurface surface(window_.get());
  std::int64_t sent = 0;
  for (int frame = 0; frame < 600; ++frame) {
    const DrawList list = scene.Frame(frame);
    sent += surface.Show(list);
    ASSERT_TRUE(Held() == SoftwareBackend().Draw(list)) << "frame " << frame;
  }
  // Most of the screen stands still, so most of it was sent once.
  EXPECT_LT(sent, 600 * kWidth * kHeight / 5);
}

TEST_F(HeadlessWindow, SendsNothingForAStillFrameAndTheWholeAfterAnExposure) {
  const Scene scene;
  WindowSurface surface(window_.get());
  const DrawList list = scene.Frame(0);
  EXPECT_EQ(surface.Show(list), kWidth * kHeight);
  EXPECT_EQ(surface.Show(list), 0);
  surface.SendWholeNext();
  EXPECT_EQ(surface.Show(list), kWidth * kHeight);
  EXPECT_EQ(surface.Show(list), 0);
}

TEST_F(HeadlessWindow, StartsAgainWholeOnTheNewSurfaceOfAResizedWindow) {
  const Scene scene;
  WindowSurface surface(window_.get());
  surface.Show(scene.Frame(0));
  SDL_SetWindowSize(window_.get(), kWidth + 30, kHeight);
  // The picture keeps the old size until the game learns the new one.
  surface.Show(scene.Frame(0));
  SDL_SetWindowSize(window_.get(), kWidth, kHeight);
  const DrawList list = scene.Frame(1);
  EXPECT_EQ(surface.Show(list), kWidth * kHeight);
  EXPECT_TRUE(Held() == SoftwareBackend().Draw(list));
}

TEST_F(HeadlessWindow, DrawsWholeASurfaceThatWasMadeAnewWhereTheOldOneLay) {
  const Scene scene;
  WindowSurface surface(window_.get());
  surface.Show(scene.Frame(0));
  // As a surface of the same size, made where the one before it was freed, holds none of its pixels.
  SDL_Surface* held = SDL_GetWindowSurface(window_.get());
  SDL_FillRect(held, nullptr, SDL_MapRGB(held->format, 255, 0, 255));
  surface.DrawWholeNext();
  const DrawList list = scene.Frame(1);
  EXPECT_EQ(surface.Show(list), kWidth * kHeight);
  EXPECT_TRUE(Held() == SoftwareBackend().Draw(list));
}

}  // namespace
}  // namespace engine
