#pragma once

#include "engine/scene/catalogue.h"
#include "game/common/common.h"

namespace glimtor {

/// The account, the analytics and the rest that start on the start screen and last for the whole run.
void AddLastingOnlineObjects();

// Each of these adds to the scene's other windows, and so comes after them.

void AddMenuOnline(Node canvas);
void AddMainMapOnline(Node canvas);
void AddRewardMapOnline(Node canvas);
void AddLevelOnline(Node canvas);

void AddOnlineTemplates(Catalogue& catalogue);

}  // namespace glimtor
