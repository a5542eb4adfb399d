// What a landed shot does to the very ball that it hit.

#include "game/common/sounds.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/color_ball_script.h"
#include "game/field/grid.h"
#include "game/field/level_data.h"
#include "game/field/special_kinds.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

void ClearCloud(Node cloud) {
  mainscript::Instance->CalculateScore(mainscript::Instance->explodingBallScore, cloud->Position());
  Instantiate("Particles/Cloud_Destroy", {.parent = cloud});
  cloud->Get<ColorBallScript>()->ChangeRandomColor();
}

/// Starts the effect of a ball that goes off when it is hit; false for the other kinds.
bool GoesOff(ball& hit) {
  if (LineKindOf(hit.Tag())) {
    hit.Run(hit.DestroyCross());
  } else if (!GamePlay::IsPlaying()) {
    return false;
  } else if (BombKindOf(hit.Tag())) {
    hit.Detonate();
  } else if (hit.Tag() == "light") {
    hit.Run(hit.DestroyLine());
  } else if (hit.Tag() == "ivy") {
    PlaySound(sfx::combo[0]);
    hit.Run(hit.ivyFindBall());
  } else {
    return false;
  }
  return true;
}

}  // namespace

void ball::SetOffTouchedBall(Node other) {
  ball& hit = *other->Get<ball>();
  if (!hit.isHittable || hit.specialToBeDestroyed) return;  // A colour ball's blast has already reached it.
  if (GoesOff(hit)) {
    hit.specialDestroyItem = true;
    return DestroySingle(Self());
  }
  if (!GamePlay::IsPlaying()) return;

  const std::string kind = hit.Tag();
  const bool breaks = kind == "ice" || kind == "wood2";
  const bool eats = hit.TagHas(tag::family::kEatBall) && Grid::eatBallActive;
  const ShotsKind* changesShots = ShotsKindOf(kind);
  if (kind == "cloud") {
    ClearCloud(other);
  } else if (kind == "wood") {
    other->Get<ColorBallScript>()->ChangeWood();
    Instantiate("Particles/Wood_Destroy1", {.position = hit.Position()});
    DestroySingle(Self());
    other->SetTag("wood2");
  } else if (breaks || eats || changesShots) {
    if (changesShots) LevelData::AddShots(changesShots->shots);
    if (eats) Instantiate("Particles/absorber_bubble_destroy", {.position = hit.Position()});
    DestroySingle(other);
    DestroySingle(Self());
    if (breaks) mainscript::Instance->checkAloneBalls();
  }
}

}  // namespace glimtor
