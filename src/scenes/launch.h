#pragma once

#include <memory>

#include "engine/engine.h"

namespace services {
class Installation;
namespace local {
class LocalServices;
class Sheets;
}  // namespace local
}  // namespace services

namespace glimtor {

/// One run of Bubble Glimtor: the engine, with the game's scenes and the services. The window and the
/// driver both play this, so that they can't differ in anything but who gives the frames.
class Launch {
 public:
  /// Throws `StartupError`. `services` must outlive the launch.
  Launch(const engine::LaunchOptions& options, services::local::LocalServices& services);
  ~Launch();

  /// Starts reading the font list and the start screen's art for a screen of `screen` pixels, such as while
  /// a window opens. Both are read on threads, so a window's display is best opened before this.
  void ReadAhead(engine::Vec2 screen);
  /// Starts the services and loads the start screen.
  void Start();
  engine::Engine& Engine() { return engine_; }

 private:
  engine::Engine engine_;
  services::local::LocalServices& services_;
  std::unique_ptr<services::local::Sheets> sheets_;
  std::unique_ptr<services::Installation> installation_;
};

}  // namespace glimtor
