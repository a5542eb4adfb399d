#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/math.h"
#include "engine/scene/catalogue.h"

namespace engine {

struct LaunchOptions {
  /// The player's folder: preferences, files and log.
  std::string dataFolder;
  std::string overlayFolder;
  std::string settingsFile;
  Vec2 screenSize{720, 1280};
  std::uint64_t seed = 1;
  /// Pins the wall clock, which then moves only with frames.
  std::optional<DateTime> now;
  /// After the first frame, until which the game is silent.
  bool opensAudioDevice = false;
  bool verbose = false;
};

/// One launch of a game, and the order of its frames. It knows no window: whoever owns it feeds
/// `Input()` and draws. There is one at a time, and it leaves nothing behind but what is on disk.
class Engine {
 public:
  /// Opens the player's folder and the assets, or throws `StartupError`. No scene is loaded yet, and no
  /// thread is started: once a process has a second thread, every character that stdio reads takes a lock,
  /// and SDL's video start, which may follow, reads the input method's tables a character at a time.
  Engine(const LaunchOptions& options, Catalogue catalogue);
  ~Engine();

  /// Starts reading the art of `scene` for a screen of `screen` pixels, so that it is ready when that scene
  /// is started. What it does not take is let go with the rest of what was read ahead.
  void ReadArtAheadFor(std::string_view scene, Vec2 screen);
  /// Loads `scene`. What that changes in the preferences is stored with the first frame's changes.
  void Start(std::string_view scene);
  /// `draw` is called at the frame's drawing point, when everything is ready to be drawn.
  void Frame(float seconds, const std::function<void()>& draw = {});

  void Pause();
  void Resume();
  bool IsQuitRequested() const;
  /// Tells the behaviours, destroys all objects and stores the preferences. No frame may follow.
  void Quit();

  struct Parts;

 private:
  void TakeInput();
  void StepPhysics();
  /// Without `store`, what has changed is left for the next frame's end to store.
  void FinishFrame(bool store = true);
  void ReadArtOfHeldScene();

  std::unique_ptr<Parts> parts_;
};

/// Brings up to date what is worked out only for the eye. Call it before drawing outside a frame.
void PrepareToDraw();

}  // namespace engine
