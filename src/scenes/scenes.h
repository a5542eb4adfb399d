#pragma once

#include "engine/scene/catalogue.h"
#include "game/common/common.h"

namespace glimtor {

/// The five scenes and every template.
Catalogue MakeCatalogue();

void BuildMenuScene();
/// The sheets that the start screen's first frame shows, at the levels that it draws them from.
std::vector<SheetAhead> MenuArt();
void BuildMainMapScene();
void BuildRewardMapScene();
void BuildLevelScene();

}  // namespace glimtor
