#include "engine/host/window.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/startup_error.h"
#include "engine/host/quit_signals.h"
#include "engine/host/window_surface.h"
#include "engine/render/backend/sdl_backend.h"

namespace engine {
namespace {

using Kind = WindowEvent::Kind;

constexpr float kPortrait = 9.f / 16;
constexpr float kShareOfDisplay = 0.88f;
constexpr int kLeastWidth = 180;
constexpr int kLeastHeight = 320;
constexpr int kMinimisedNapMs = 250;

bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

/// Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
void ChooseDisplay() {
  if (IsSet("SDL_VIDEODRIVER")) return;
  const bool x11 = IsSet("DISPLAY"), wayland = IsSet("WAYLAND_DISPLAY");
  if (!x11 && !wayland)
    throw StartupError("There is no display: neither DISPLAY nor WAYLAND_DISPLAY is set.");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                          !wayland ? "x11"
                          : x11    ? "x11,wayland"
                                   : "wayland",
                          SDL_HINT_OVERRIDE);
}

/// Without a graphics card OpenGL is emulated, at three times the work and four times the memory of the
/// software backend.
bool ShouldDrawInSoftware() {
  if (IsSet("SDL_RENDER_DRIVER") || std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return false;
  const auto exists = [](const char* device) { return access(device, F_OK) == 0; };
  return std::ranges::none_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}, exists);
}

Vec2 SizeForDisplay() {
  SDL_Rect usable{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &usable);
  // Not under the least size either, to which the window would grow at once.
  const float height =
      std::max<float>(std::min<float>(usable.h, usable.w / kPortrait) * kShareOfDisplay, kLeastHeight);
  // In whole pixels, as the window opens, so that the art read ahead for this size is the art it draws.
  return {std::max<float>(std::floor(height * kPortrait), kLeastWidth), std::floor(height)};
}

}  // namespace

Window::Video::Video() {
  ChooseDisplay();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw StartupError(fmt::format("The display cannot be opened: {}.", SDL_GetError()));
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, Vec2 size, const std::function<void(Vec2)>& sized)
    : window_(nullptr, SDL_DestroyWindow), renderer_(nullptr, SDL_DestroyRenderer) {
  if (size == Vec2{}) size = SizeForDisplay();
  if (sized) sized(size);
  const bool software = ShouldDrawInSoftware();
  // Drawn in the window's own memory, which SDL then shares with the X server.
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Hidden at first, because SDL may replace the window when it picks a renderer.
  window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                 size.y,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
  if (window_ && software && SDL_GetWindowSurface(window_.get())) {
    surface_ = std::make_unique<WindowSurface>(window_.get());
  } else if (window_) {
    // SDL's software renderer is shown the rasteriser's whole picture, should the surface be refused. A
    // display of ten bits a colour refuses both, and is left to whatever renderer SDL has, as elsewhere.
    if (software) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  }
  if (!surface_ && !renderer_)
    throw StartupError(fmt::format("The window cannot be opened: {}.", SDL_GetError()));
  if (renderer_) backend_ = std::make_unique<SdlBackend>(renderer_.get());
  SDL_SetWindowMinimumSize(window_.get(), kLeastWidth, kLeastHeight);
  SDL_ShowWindow(window_.get());
}

Window::~Window() = default;

void Window::SetIcon(const Bitmap& icon) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels.data()), icon.width, icon.height, 32,
                                         icon.width * sizeof(Pixel), SDL_PIXELFORMAT_ARGB8888);
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

Vec2 Window::Size() const {
  int width = 0, height = 0;
  if (renderer_) {
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  } else {
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
  }
  return Vec2(std::max(width, 1), std::max(height, 1));
}

std::string Window::RendererName() const {
  if (!renderer_) return "software";
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "unknown";
}

Vec2 Window::InPixels(int x, int y) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return Size() * Vec2((x + .5f) / std::max(width, 1), (y + .5f) / std::max(height, 1));
}

void Window::Show(const DrawList& list) {
  if (surface_) {
    surface_->Show(list);
    return;
  }
  backend_->Draw(list);
  SDL_RenderPresent(renderer_.get());
}

std::vector<WindowEvent> Window::TakeEvents() {
  if (minimised_) SDL_WaitEventTimeout(nullptr, kMinimisedNapMs);
  std::vector<WindowEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
  // Also while minimised, when no frame runs.
  if (IsQuitSignalled()) events.push_back({Kind::kQuit});
  return events;
}

void Window::Translate(const SDL_Event& event, std::vector<WindowEvent>& out) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || pressed_ == (event.type == SDL_MOUSEBUTTONDOWN)) return;
      pressed_ = !pressed_;
      return out.push_back(
          {pressed_ ? Kind::kPress : Kind::kRelease, InPixels(event.button.x, event.button.y)});
    case SDL_MOUSEMOTION:
      if (!pressed_) return;
      if (!out.empty() && out.back().kind == Kind::kMove) out.pop_back();
      return out.push_back({Kind::kMove, InPixels(event.motion.x, event.motion.y)});
    case SDL_KEYDOWN:
      return TranslateKey(event, out);
    case SDL_TEXTINPUT:
      return out.push_back({Kind::kText, {}, event.text.text});
    case SDL_WINDOWEVENT:
      // The X server keeps no copy of a window that was covered. A resized one has a new surface, which may
      // lie where the old one did, even at the same size after a resize there and back.
      if (surface_ && event.window.event == SDL_WINDOWEVENT_EXPOSED) surface_->SendWholeNext();
      if (surface_ && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) surface_->DrawWholeNext();
      return SetMinimised(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN),
                          out);
    case SDL_RENDER_DEVICE_RESET:
      if (backend_) backend_->Forget();
      return;
    case SDL_QUIT:
      return out.push_back({Kind::kQuit});
  }
}

void Window::TranslateKey(const SDL_Event& event, std::vector<WindowEvent>& out) {
  const SDL_Keycode key = event.key.keysym.sym;
  if (key == SDLK_BACKSPACE) out.push_back({Kind::kText, {}, "\b"});
  if (event.key.repeat) return;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) out.push_back({Kind::kEscape});
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) out.push_back({Kind::kText, {}, "\n"});
}

void Window::SetMinimised(bool minimised, std::vector<WindowEvent>& out) {
  if (minimised == minimised_) return;
  minimised_ = minimised;
  out.push_back({minimised ? Kind::kMinimised : Kind::kRestored});
}

}  // namespace engine
