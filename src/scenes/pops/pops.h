#pragma once

// What pops leave behind and set flying: pooled bursts and numbers, goal items, kittens.

#include "engine/scene/catalogue.h"
#include "game/common/common.h"

namespace glimtor {

/// The pools and the kittens' landing zone. Call it once the camera has its `mainscript`.
void AddPools();

void AddPoolTemplates(Catalogue& catalogue);
void AddGoalTemplates(Catalogue& catalogue);

}  // namespace glimtor
