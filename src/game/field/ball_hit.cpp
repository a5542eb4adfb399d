// What a landed shot does to the very ball that it hit.

#include "engine/render/sprite_renderer.h"
#include "game/common/sounds.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/ball_kinds.h"
#include "game/field/color_ball_script.h"
#include "game/field/grid.h"
#include "game/field/level_data.h"
#include "game/field/level_status.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr float kBlastEffectSeconds = 0.5f;

void ClearCloud(Node cloud) {
  mainscript::Instance->CalculateScore(mainscript::Instance->explodingBallScore, cloud->Position());
  Instantiate("Particles/Cloud_Destroy", {.parent = cloud});
  cloud->Get<ColorBallScript>()->ChangeRandomColor();
}

Task Detonate(ball& bomb, const BombKind& kind) {
  if (kind.effect.empty()) {
    bomb.sprite->SetEnabled(false);
  } else {
    for (const Node& look : bomb.Self()->Children()) look->SetOpacity(0);
    Instantiate(kind.effect, {.position = bomb.Position()})->Destroy(kBlastEffectSeconds);
  }
  return bomb.DestroyAround(kind.radius);
}

/// The effect of a ball that goes off when it is hit; nothing for the other kinds.
std::optional<Task> EffectOf(ball& hit) {
  if (IsLineTag(hit.Tag())) return hit.DestroyCross();
  if (!IsPlaying()) return std::nullopt;
  if (const BombKind* bomb = BombKindOf(hit.Tag())) return Detonate(hit, *bomb);
  if (hit.Tag() == "light") return hit.DestroyLine();
  if (hit.Tag() != "ivy") return std::nullopt;
  PlaySound(sfx::combo[0]);
  return hit.ivyFindBall();
}

}  // namespace

void ball::SetOffTouchedBall(Node other) {
  ball& hit = *other->Get<ball>();
  if (!hit.isHittable || hit.specialToBeDestroyed) return;  // A colour ball's blast has already reached it.
  if (std::optional<Task> effect = EffectOf(hit)) {
    hit.specialDestroyItem = true;
    hit.Run(std::move(*effect));
    return DestroySingle(Self());
  }
  if (!IsPlaying()) return;

  const std::string kind = hit.Tag();
  const bool breaks = kind == "ice" || kind == "wood2";
  const bool eats = hit.TagHas(tag::family::kEatBall) && Grid::eatBallActive;
  if (kind == "cloud") {
    ClearCloud(other);
  } else if (kind == "wood") {
    other->Get<ColorBallScript>()->ChangeWood();
    Instantiate("Particles/Wood_Destroy1", {.position = hit.Position()})->Destroy(kBlastEffectSeconds);
    DestroySingle(Self());
    other->SetTag("wood2");
  } else if (breaks || eats || ShotsChangeOf(kind) != 0) {
    LevelData::AddShots(ShotsChangeOf(kind));
    if (eats) Instantiate("Particles/absorber_bubble_destroy", {.position = hit.Position()});
    DestroySingle(other);
    DestroySingle(Self());
    if (breaks) mainscript::Instance->Run(mainscript::Instance->destroyAloneBall(false));
  }
}

}  // namespace glimtor
