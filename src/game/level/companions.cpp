#include "game/level/companions.h"

#include "game/common/saved_game.h"
#include "game/field/creator_ball.h"
#include "game/level/insects.h"
#include "game/level/mainscript.h"

namespace glimtor {

void Companions::Start() {
  Instantiate(InRewardGame() ? "Prefabs/Rooster" : "Prefabs/Lumo", {.parent = left});
  mainscript::Instance->onCombo.Add({this, &Companions::CelebrateCombo});
  if (creatorBall::Instance->lumoBabyBox->IsActive()) return;
  hasBees_ = !InRewardGame() && ChosenLevel() % 2 == 1;
  if (!hasBees_) Instantiate(InRewardGame() ? "Prefabs/AnyHero" : "Prefabs/OwnHero", {.parent = right});
}

void Companions::CelebrateCombo() {
  butterflies->createButterFly(mainscript::Instance->ComboCount() % 2);
  if (hasBees_ && !Bug::FreeSlots().empty()) Instantiate("Prefabs/Bee", {.position = right->Position()});
}

}  // namespace glimtor
