#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

struct Bitmap;
class DrawList;
class SdlBackend;
class WindowSurface;

struct WindowEvent {
  enum class Kind { kPress, kMove, kRelease, kEscape, kText, kMinimised, kRestored, kQuit };

  Kind kind;
  Vec2 position{};     ///< Pixels from the top left.
  std::string text{};  ///< UTF-8, with '\b' for the backspace key and '\n' for the enter key.
};

/// The desktop window. The left mouse button and the first finger are both the one touch; SIGINT and
/// SIGTERM, once `CatchQuitSignals` has been called, arrive as `kQuit`. There is at most one at a time.
class Window {
 public:
  /// A `size` of zero picks a portrait shape that suits the display; `sized` learns the size before the
  /// window opens, which takes a while. Throws `StartupError` without a display.
  Window(const std::string& title, Vec2 size, const std::function<void(Vec2)>& sized = {});
  ~Window();

  void SetIcon(const Bitmap& icon);
  /// In real pixels, which on a dense screen are more than were asked for.
  Vec2 Size() const;
  /// SDL's name for it; with "software" the engine's own rasteriser draws.
  std::string RendererName() const;
  bool Minimised() const { return minimised_; }

  /// What has happened since the last call. While minimised it sleeps a while for something to happen.
  std::vector<WindowEvent> TakeEvents();
  void Show(const DrawList& list);

 private:
  struct Video {
    Video();
    ~Video();
  };

  void Translate(const SDL_Event& event, std::vector<WindowEvent>& out);
  void TranslateKey(const SDL_Event& event, std::vector<WindowEvent>& out);
  void SetMinimised(bool minimised, std::vector<WindowEvent>& out);
  Vec2 InPixels(int x, int y) const;

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
  std::unique_ptr<SdlBackend> backend_;
  /// Without a graphics card, in place of the renderer.
  std::unique_ptr<WindowSurface> surface_;
  bool minimised_ = false;
  bool pressed_ = false;
};

}  // namespace engine
