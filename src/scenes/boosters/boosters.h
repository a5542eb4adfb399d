#pragma once

#include "engine/scene/catalogue.h"
#include "game/common/common.h"

namespace glimtor {

/// The booster buttons and shops, the swap, the retry popup, the goal popup and the tutorials.
/// The field, the launcher and `mainscript` have to be there.
void AddLevelBoosters(Node canvas);
/// "MenuPlay", with its shop and its booster lessons.
void AddPreLevelPopup(Node canvas);
/// "CrownGameButton" and "CrownPopup".
void AddCrownStreak(Node canvas);

/// The bombs that are put on balls, and the pictures that introduce a booster.
void AddBoosterTemplates(Catalogue& catalogue);

}  // namespace glimtor
