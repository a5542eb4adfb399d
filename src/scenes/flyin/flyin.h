#pragma once

// The objects of the fly-ins, and the main map's chests.

#include "engine/scene/catalogue.h"
#include "game/common/common.h"

namespace glimtor {

class InOutManager;

/// "Canvas/FlyIn", with the fly-ins that this scene has.
void AddFlyIns(Node canvas);
/// The `InOutManager` of a scene that is still being built.
Ref<InOutManager> FlyInOf(Node canvas);
void AddFlyInTemplates(Catalogue& catalogue);

/// Gives an icon of a reward game's gift the clip "Reward_Gift_Anim". Returns the icon.
Node Celebrating(Node icon);

// On the main map, after `AddFlyIns`.

void AddClaimScreen(Node canvas);
void AddStarBank(Node canvas);
void AddLevelBox(Node canvas);
/// After the map's levels, which become their parents. `spotBeside` gives a place in the world.
void AddMapChests(const std::function<Vec2(int level)>& spotBeside);

}  // namespace glimtor
