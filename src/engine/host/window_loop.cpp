/*
 * Runs the game in its window until a quit is requested. Each round takes the window's events,
 * passes them to the input or the engine, runs one frame that draws through the window, and then
 * waits for the pacer, whose result is the time the next frame covers. While the window is
 * minimised, events are still taken but no frame runs.
 */
#include "engine/host/window_loop.h"

#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/input.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/asset_folder.h"
#include "engine/storage/file_io.h"

namespace engine {
namespace {

constexpr std::size_t kMostIconBytes = std::size_t{4} << 20;

void SetIcon(Window& window) {
  const auto icon = DecodeImage(ReadFile(FindAssetFolder() + "/art/icon.png", kMostIconBytes).value_or(""));
  if (icon) window.SetIcon(*icon);
}

void Deliver(const WindowEvent& event, Engine& engine, FramePacer& pacer) {
  using enum WindowEvent::Kind;
  // The window counts from the top, the input from the bottom: at a height of 1280, y 100 becomes
  // 1180.
  const Vec2 fromBottom{event.position.x, ScreenSize().y - event.position.y};
  switch (event.kind) {
    case kPress:
      return Input().FeedTouch(TouchPhase::kDown, fromBottom);
    case kMove:
      return Input().FeedTouch(TouchPhase::kMove, fromBottom);
    case kRelease:
      return Input().FeedTouch(TouchPhase::kUp, fromBottom);
    case kEscape:
      return Input().FeedEscape();
    case kText:
      return Input().FeedText(event.text);
    case kMinimised:
      Log("window: minimised");
      return engine.Pause();
    case kRestored:
      Log("window: restored");
      // Otherwise the nap taken while minimised would count as lateness, and the next wait would
      // return it as one long frame.
      pacer.Restart();
      return engine.Resume();
    case kQuit:
      return QuitApp();
  }
}

}  // namespace

void RunInWindow(Engine& engine, Window& window) {
  Renderer renderer;
  FramePacer pacer;
  const auto draw = [&] {
    Guarded([&] { window.Show(renderer.Describe()); });
    // The first frame is on the screen from here on; what is left of it is for the frames after it.
    if (Clock().Frame() == 1) Log("window: first frame, by the {} renderer", window.RendererName());
  };
  int touches = 0;
  Log("window: open");
  for (float seconds = 1.f / 60;; seconds = pacer.Wait()) {
    const std::vector<WindowEvent> events = window.TakeEvents();
    // Comes before the events, since `Deliver` flips their positions by this height.
    SetScreenSize(window.Size());
    for (const WindowEvent& event : events) Deliver(event, engine, pacer);
    // Tested ahead of the minimised case, so that a minimised window can be quit as well.
    if (engine.IsQuitRequested()) break;
    if (window.Minimised()) continue;
    engine.Frame(seconds, draw);
    // Only the desktop shows it, and unpacking it would hold up the first frame.
    if (Clock().Frame() == 1) SetIcon(window);
    // The raw state also counts touches that are hidden from the game.
    touches += Input().RawBegan();
  }
  Log("window: closed; frames {}, touches {}", Clock().Frame(), touches);
}

}  // namespace engine
