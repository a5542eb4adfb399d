#pragma once

#include "engine/engine.h"
#include "page.h"

namespace gallery {

/// A row for each effect, at several ages. It runs the engine's frames.
void DrawEffects(Page& page, engine::Engine& engine);

}  // namespace gallery
