/*
 * Notes a requested scene and swaps it in from `ChangeIfDue`, which destroys the old scene before
 * it builds the new one.
 */
#include "engine/scene/scene_loader.h"

#include "engine/core/fault.h"
#include "engine/scene/world.h"

namespace engine {

void SceneLoader::Request(std::string_view name, int framesToWait) {
  if (!world_.Contents().scenes.contains(name)) Fail("there is no scene " + std::string(name));
  if (IsChanging()) return;
  requested_ = name;
  framesToWait_ = framesToWait;
}

bool SceneLoader::ReleaseHeld() {
  if (held_.empty()) return false;
  Request(held_, 1);
  return true;
}

void SceneLoader::ChangeIfDue() {
  // A wait of 1 lets one call pass and changes the scene on the second.
  if (!IsChanging() || framesToWait_-- > 0) return;
  world_.DestroyScene();
  // Emptied before the build, so a request made while the new scene wakes is taken. One made
  // during the teardown above is dropped, as a change is still under way.
  active_ = std::exchange(requested_, {});
  held_.clear();
  Guarded([this] { world_.Assemble(world_.Contents().scenes.at(active_)); });
  Guarded([this] { loaded.Raise(); });
}

}  // namespace engine
