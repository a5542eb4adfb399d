#pragma once

// What nearly every class of the game needs: the engine's everyday headers and the shared vocabulary.

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/per_launch.h"
#include "engine/core/random.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace glimtor {

using namespace engine;

namespace scene {
inline constexpr std::string_view kMenu = "menu";
inline constexpr std::string_view kMap = "map";
inline constexpr std::string_view kMap2 = "map2";
inline constexpr std::string_view kRewardMap = "mapReward";
inline constexpr std::string_view kGame = "game";
}  // namespace scene

inline bool InMenuScene() { return SceneName() == scene::kMenu; }
inline bool InGameScene() { return SceneName() == scene::kGame; }
/// "map2" is the main map under another name.
inline bool OnMainMap() { return SceneName() == scene::kMap || SceneName() == scene::kMap2; }
inline bool OnRewardMap() { return SceneName() == scene::kRewardMap; }
inline bool OnAnyMap() { return OnMainMap() || OnRewardMap(); }

/// An object under the root "Canvas", shown or hidden. A missing one is a fault.
Node InCanvas(std::string_view path);
/// The same, but empty where this scene has no such object.
Node FindInCanvas(std::string_view path);
bool IsShownInCanvas(std::string_view path);

/// For what lasts the whole run: the first comer becomes `instance` and is kept across scenes, and a
/// later one destroys its object. Returns whether `comer` was the first.
template <class T>
bool KeepFirst(Ref<T>& instance, T* comer) {
  if (instance) {
    comer->SetEnabled(false);
    comer->Self()->Destroy();
    return false;
  }
  instance = comer;
  comer->Self()->KeepAcrossScenes();
  return true;
}

/// Whether any object tagged "UI" is shown.
bool IsAnyPopupOpen();

}  // namespace glimtor
