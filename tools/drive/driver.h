#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/host/input.h"
#include "game/common/common.h"
#include "services/local/event.h"

namespace services::local {
class LocalServices;
}

namespace glimtor {

class Launch;

inline constexpr float kFrameSeconds = 1.f / 60;
inline constexpr double kDefaultPatience = 30;

struct DriverOptions {
  std::string data;
  std::string services;
  std::uint64_t seed = 1;
  std::string now = "2027-01-04T12:00:00";
  std::string locale = "en_US";
  Vec2 size{720, 1280};
  std::string overlay;
  std::string settings;
};

/// What a finger could not do. The game is as it was, and the run can go on.
class DriverError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Runs the game without a window and plays it as a finger does: input enters where the window's does.
/// One at a time in a process. `Prefs()` can be used from its construction on, and between launches while
/// `IsPrepared`.
class Driver {
 public:
  explicit Driver(DriverOptions options);
  ~Driver();

  /// With a scene, goes there from the first frames of "menu".
  void Start(std::string_view scene = {});
  bool IsRunning() const { return running_; }
  /// Whether the next launch is made ready, so that its preferences can be read and set. When the last try
  /// failed, as with malformed settings, this tries again, and throws `DriverError` with the reason.
  void RequirePrepared();
  /// Quits as closing the window does. The next `Start` is a new launch on the same folder.
  void Quit();
  /// Ends the launch as a kill between two frames would: what it does from here on is not stored.
  void Kill();

  void Frame();
  /// `runner` then gives the engine each frame in the driver's place, to draw it or to time it.
  void SetFrameRunner(std::function<void(Engine&)> runner) { runner_ = std::move(runner); }
  /// Is called at the end of every frame from now on, when the frame's changes are stored.
  void Watch(std::function<void()> watcher) { watcher_ = std::move(watcher); }
  void Wait(double seconds);
  /// Runs frames until the condition holds; false when the time ran out first.
  bool WaitFor(const std::function<bool()>& condition, double seconds = kDefaultPatience);
  void Until(std::string_view path, double seconds = kDefaultPatience);
  /// Runs frames until a release would shoot and the field is at rest.
  void Ready(double seconds = kDefaultPatience);
  /// Pauses the app, moves the wall clock and resumes. Between launches it only moves the clock.
  void Away(double seconds);

  /// Fails when the object is hidden, off screen, covered or disabled.
  void Tap(std::string_view path);
  /// One event, in pixels from the top left, and one frame.
  void Touch(TouchPhase phase, Vec2 pixel);
  /// Presses at a point of the world, holds for a few frames and releases.
  void Shoot(Vec2 point);
  void Escape();
  void Type(std::string_view text);

  /// {"network", "off"}, {"store", "late"}, ...
  void Service(const std::vector<std::string>& words);
  std::vector<services::local::Event> TakeEvents();
  void Picture(const std::string& file);

 private:
  void Prepare();
  /// Hands over the faults of the launch that ended to the next one.
  void PrepareAfter(std::vector<std::string> faults);
  void EndLaunch();
  void RequireRunning() const;

  DriverOptions options_;
  DateTime now_;
  std::unique_ptr<services::local::LocalServices> services_;
  std::unique_ptr<Launch> launch_;
  /// The faults of a launch that ended while the next one could not be prepared.
  std::vector<std::string> unseenFaults_;
  std::function<void()> watcher_;
  std::function<void(Engine&)> runner_ = [](Engine& engine) { engine.Frame(kFrameSeconds); };
  bool running_ = false;
};

}  // namespace glimtor
