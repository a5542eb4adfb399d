#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace engine {

class World;

/// Remembers which scene was asked for, so that it changes between frames and never inside a callback.
class SceneLoader {
 public:
  explicit SceneLoader(World& world) : world_(world) {}

  const std::string& Active() const { return active_; }
  bool IsChanging() const { return !requested_.empty(); }

  void Request(std::string_view name, int framesToWait);
  void Hold(std::string_view name) { held_ = name; }
  /// The preloaded scene, or "".
  const std::string& Held() const { return held_; }
  bool ReleaseHeld();

  /// The engine's call at the end of each frame.
  void ChangeIfDue();

  Event<> loaded;

 private:
  World& world_;
  std::string active_;
  std::string requested_;
  std::string held_;
  int framesToWait_ = 0;
};

}  // namespace engine
