#include "game/progress/level_life.h"

#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/progress/init_script.h"

namespace glimtor {
namespace {

/// Set as each level begins; a relaunch never resumes a level.
PerLaunch<bool> lifeAtStake;

}  // namespace

bool PayForLevel() {
  lifeAtStake = false;
  if (HasUnlimitedLives()) return true;
  if (InitScript::Lifes < 1) return false;
  InitScript::Instance->SpendLife(1);
  lifeAtStake = true;
  return true;
}

void ChooseWithFullLives(int level) {
  Prefs().SetInt(key::kOpenLevel, level);
  InitScript::Lifes = InitScript::CapOfLife;
  lifeAtStake = false;
}

bool IsLifeAtStake() { return lifeAtStake && !HasUnlimitedLives(); }

}  // namespace glimtor
