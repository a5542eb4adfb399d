#pragma once

// The bursts, blasts and trails of a level. Each plays whenever its object is shown.

#include "engine/scene/catalogue.h"
#include "game/common/common.h"

namespace glimtor {

/// The templates under "Particles/" that are only looks, and "Prefabs/LineBallSpiral". Those that play
/// once destroy themselves.
void AddEffectTemplates(Catalogue& catalogue);

/// A ball's pop. It is nearly white, so that the `color` of its particle systems can tint it.
void AddPopBurst(Node effect);
/// A ball's dive into a pot.
void AddHoneySplash(Node effect);
/// Rains over the whole screen for a few seconds, from an object in the screen's middle.
void AddConfetti(Node effect);

}  // namespace glimtor
