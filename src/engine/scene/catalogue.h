#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/string_map.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

/// The scenes and the object templates of a game, each a function that builds it.
struct Catalogue {
  /// Makes the scene's roots with `CreateObject`.
  StringMap<std::function<void()>> scenes;
  /// The art sheets that a scene shows at their full size, which are read ahead while it is preloaded, or
  /// at launch for the first scene.
  StringMap<std::function<std::vector<SheetAhead>()>> art;
  /// By path, such as "Prefabs/Cage". Fills in the object that it is handed.
  StringMap<std::function<void(Node)>> templates;
};

}  // namespace engine
