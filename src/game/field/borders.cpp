/*
 * Plays a sound when a wall is touched, and picks the top border by level mode.
 */
#include "game/field/borders.h"

#include "game/common/sounds.h"
#include "game/field/level_data.h"

namespace glimtor {

void GameBorder::OnCollisionEnter(Collider& /*other*/) { PlaySound(sfx::gameBorder); }

void TopBorderChange::Start() { Border[IsRoundMode(LevelData::mode) ? 0 : 1]->Show(); }

}  // namespace glimtor
