#pragma once

// What every scene carries, and the shell's own windows in each.

#include "engine/scene/catalogue.h"
#include "game/common/common.h"

namespace glimtor {

/// Call it before anything else of a scene but its camera. It sets the language, makes the popup queue, the
/// sounds and the toasts, and returns the new root "Canvas" with its `AnimationManager` and "LoadingAnim".
Node AddShell();

/// Settings, the life shop and the help of the three map scenes. The gear calls `MenuSettings::Settings`.
void AddMapShellWindows(Node canvas);
/// The level's "Music", settings, quit, the life shop, and the banners and screens that end a level.
void AddLevelShellWindows(Node canvas);

/// "Prefabs/Music".
void AddShellTemplates(Catalogue& catalogue);

}  // namespace glimtor
