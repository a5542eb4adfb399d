/*
 * Fills the places beside the field when the level starts, then answers each combo with a
 * butterfly and, where the right-hand place was left to the bees, with a bee as well.
 */
#include "game/level/companions.h"

#include <algorithm>

#include "game/common/saved_game.h"
#include "game/field/creator_ball.h"
#include "game/level/insects.h"
#include "game/level/mainscript.h"

namespace glimtor {

void Companions::Start() {
  Instantiate(InRewardGame() ? "Prefabs/Rooster" : "Prefabs/Lumo", {.parent = left});
  mainscript::Instance->onCombo.Add({this, &Companions::CelebrateCombo});
  // Leaving here keeps `hasBees_` false, so combos beside the box bring butterflies only.
  if (creatorBall::Instance->lumoBabyBox->IsActive()) return;
  hasBees_ = !InRewardGame() && ChosenLevel() % 2 == 1;
  if (!hasBees_) Instantiate(InRewardGame() ? "Prefabs/AnyHero" : "Prefabs/OwnHero", {.parent = right});
}

void Companions::CelebrateCombo() {
  const int combo = mainscript::Instance->ComboCount();
  butterflies->createButterFly(combo % 2);
  // The butterfly comes first, so a combo still gets one when no slot is free for a bee.
  if (!hasBees_ || Bug::FreeSlots().empty()) return;
  // The first bee of a run is a worker, and each further step calls a higher grade.
  const int grade = std::clamp(combo - mainscript::Instance->comboStartLimit, 0, Bug::kQueenGrade);
  Instantiate("Prefabs/Bee", {.position = right->Position()})->Get<Bug>()->color = grade;
}

}  // namespace glimtor
