/*
 * Keeps, for the aim and the third ball, whether the booster is chosen and whether it was a
 * present, and pays coins back on a reset when they were really spent.
 */
#include "game/level/boost_variables.h"

#include "game/common/keys.h"
#include "game/progress/init_script.h"

namespace glimtor {
namespace {

struct Choice {
  void Drop() {
    chosen = false;
    free = false;
  }
  void Refund() {
    const bool paid = !free && Prefs().GetInt(key::kBoostTutorial) != freeLesson;
    // A second reset pays nothing, because Drop has cleared the choice.
    if (chosen && paid) InitScript::Instance->AddGems(BoostVariables::kPrice);
    Drop();
  }

  // A reference to the public flag, so a direct write to that flag is seen here as well.
  PerLaunch<bool>& chosen;
  int freeLesson;
  PerLaunch<bool> free{};
};

Choice aim{BoostVariables::AimBoost, boost_lesson::kAimShown};
Choice thirdBall{BoostVariables::ExtraSwitchBallsBoost, boost_lesson::kThirdBallShown};

// Any type other than the aim ends up at the third ball, so callers must sort out counted boosters
// first.
Choice& ChoiceOf(BoostType type) { return type == BoostType::AimBoost ? aim : thirdBall; }

}  // namespace

bool BoostVariables::IsChosen(BoostType type) { return ChoiceOf(type).chosen; }

void BoostVariables::GiveFree(BoostType type) {
  ChoiceOf(type).chosen = true;
  ChoiceOf(type).free = true;
}

void BoostVariables::resetAim() { aim.Refund(); }

void BoostVariables::resetChange() { thirdBall.Refund(); }

void BoostVariables::resetBoostsMap() {
  resetAim();
  resetChange();
}

void BoostVariables::resetBoostsGame() {
  aim.Drop();
  thirdBall.Drop();
}

}  // namespace glimtor
