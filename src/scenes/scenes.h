#pragma once

#include "engine/scene/catalogue.h"
#include "game/common/common.h"

namespace glimtor {

/// The five scenes and every template.
Catalogue MakeCatalogue();

void BuildMenuScene();
void BuildMainMapScene();
void BuildRewardMapScene();
void BuildLevelScene();

}  // namespace glimtor
