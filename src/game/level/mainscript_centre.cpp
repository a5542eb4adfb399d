// The goal of the round modes: a centre piece that no ball touches any more.

#include "engine/render/sprite_renderer.h"
#include "game/common/sounds.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/level_data.h"
#include "game/level/goal_flight.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr float kCentreReach = 0.6f;
constexpr float kArrivalScale = 0.5f;

struct CentreCopy {
  std::string_view prefab;
  float seconds = 0.8f;
};

CentreCopy CopyOfCentre() {
  if (LevelData::mode == ModeGame::Cage) return {"Particles/TargetCage"};
  if (LevelData::mode == ModeGame::Chameleon) return {"Particles/TargetChameleon"};
  if (LevelData::milkCentre) return {"Particles/TargetCenterball"};
  return {"Particles/TargetWindMill", 1};
}

/// A colour ball holds nothing, and neither does a bomb; one that has a picture of its own even makes up
/// for another ball.
int GripOf(const ball& neighbour) {
  if (neighbour.colorBall) return 0;
  if (!neighbour.TagHas(tag::family::kBomb)) return 1;
  return neighbour.sprite->Sprite().empty() ? 0 : -1;
}

bool IsFree(const ball& centre) {
  int grip = 0;
  for (const Node object : centre.BallsWithin(kCentreReach)) {
    if (object != Node(centre.Self())) grip += GripOf(*object->Get<ball>());
  }
  return grip <= 0;
}

}  // namespace

Task mainscript::CenterTargetControl() {
  if (finishGame || !IsRoundMode(LevelData::mode)) co_return;
  const Node centre = FindWithTag(NameOf(CentrePieceOf(LevelData::mode)));
  if (!centre) {
    LogError("mainscript CenterTargetControl: the level has no centre piece");
    co_return;
  }
  ball& piece = *centre->Get<ball>();
  if (!IsFree(piece)) co_return;

  finishGame = true;
  TargetCounter = 1;
  if (LevelData::mode == ModeGame::Rounded && LevelData::milkCentre) Run(MilkFlyToBox());
  CalculateScore(gameModeScore, piece.Position());
  const CentreCopy copy = CopyOfCentre();
  const Node traveller =
      Instantiate(copy.prefab, {.position = piece.Position(), .parent = Require("Canvas")});
  piece.Vanish();
  co_await FlyToGoal(traveller, GoalIcon(), {.seconds = copy.seconds, .endScale = kArrivalScale});
  PlaySound(sfx::star);
}

}  // namespace glimtor
