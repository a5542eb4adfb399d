// The floor: a bare SDL2 loop that draws one background and 190 sprites at 540x960, from pictures of the
// size that the game's are drawn at. It prints "first frame", and then each frame's CPU time in milliseconds.
// With PACED, it then draws that many frames more at sixty a second, paced as the game paces its own, and
// prints "paced" and the whole process's CPU time of a frame among them, every thread included.
// usage: glimtor-floor RENDERER FRAMES [PACED]

#include <SDL.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <vector>

#include "engine/host/frame_pacer.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kSprites = 190;
constexpr int kColumns = 11;
constexpr int kBallTexels = 60;
constexpr int kBallPixels = 45;

SDL_Texture* Picture(SDL_Renderer* renderer, int width, int height, auto pixelAt) {
  std::vector<Uint32> pixels;
  for (int i = 0; i < width * height; ++i) pixels.push_back(pixelAt(i % width, i / width));
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

Uint32 Sky(int x, int y) { return 0xFF000080 | x / 6 << 16 | y / 10 << 8; }

Uint32 Ball(int x, int y) {
  const double inside = kBallTexels / 2. - std::hypot(x - kBallTexels / 2., y - kBallTexels / 2.);
  return static_cast<Uint32>(255 * SDL_clamp(inside, 0, 1)) << 24 | 0xE00000 | x * 4 << 8 | y * 4;
}

void Draw(SDL_Renderer* renderer, SDL_Texture* sky, SDL_Texture* ball, int frame) {
  SDL_RenderCopy(renderer, sky, nullptr, nullptr);
  for (int i = 0; i < kSprites; ++i) {
    const int row = i / kColumns;
    const SDL_Rect place{i % kColumns * kBallPixels + row % 2 * kBallPixels / 2, row * 40 + frame % 60,
                         kBallPixels, kBallPixels};
    SDL_RenderCopy(renderer, ball, nullptr, &place);
  }
  SDL_RenderPresent(renderer);
}

/// Of every thread of this process.
double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) return std::fputs("usage: glimtor-floor RENDERER FRAMES [PACED]\n", stderr), 2;
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, argv[1], SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Or else the software renderer's picture would be shown through OpenGL.
  if (argv[1] == std::string_view("software")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name != std::string_view(argv[1])) {
    return std::fprintf(stderr, "glimtor-floor: no window with the renderer %s\n", argv[1]), 1;
  }

  SDL_Texture* sky = Picture(renderer, 720, 1280, Sky);
  SDL_Texture* ball = Picture(renderer, kBallTexels, kBallTexels, Ball);
  SDL_SetTextureBlendMode(ball, SDL_BLENDMODE_BLEND);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  Draw(renderer, sky, ball, 0);
  std::puts("first frame");
  for (int frame = 0; frame < std::atoi(argv[2]); ++frame) {
    const std::clock_t start = std::clock();
    SDL_PumpEvents();
    Draw(renderer, sky, ball, frame);
    std::printf("%f\n", 1000. * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
  }
  if (argc == 4) {
    engine::FramePacer pacer;
    const int paced = std::atoi(argv[3]);
    const double start = ProcessCpuMs();
    for (int frame = 0; frame < paced; ++frame, pacer.Wait()) {
      SDL_PumpEvents();
      Draw(renderer, sky, ball, frame);
    }
    std::printf("paced %f\n", (ProcessCpuMs() - start) / paced);
  }
  std::puts("done");
  while (!SDL_QuitRequested()) SDL_Delay(10);  // Stays until SIGTERM, so that its memory can be read.
}
