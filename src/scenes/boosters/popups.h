#pragma once

// The popups of this folder that a level has.

#include "game/common/common.h"

namespace glimtor {

/// "MenuGameoverSelectBooster".
void AddRetryPopup(Node canvas);
/// "BoostShopSingle", which a map has too.
void AddSingleBoosterShop(Node canvas);
/// "BoostShop".
void AddBoosterPackShop(Node canvas);
/// "NewBoost".
void AddNewBoosterPopup(Node canvas);

}  // namespace glimtor
