/*
 * Answers two questions for a tool that plays the game: is the level at rest, and where would a
 * shot land. IsLevelReady joins flags from the level, the aiming line, the grid and the field, and
 * a single busy one makes it false. FieldBalls and TraceShot read the field through
 * creatorBall::Instance, so they need IsInLevel to hold first. TraceShot works on the field as it
 * stands, so its answer is good until the balls move.
 */
#include "drive/level.h"

#include "engine/physics/queries.h"
#include "game/common/layers.h"
#include "game/field/ball.h"
#include "game/field/creator_ball.h"
#include "game/field/draw_line.h"
#include "game/field/field_geometry.h"
#include "game/field/grid.h"
#include "game/field/lock_level_rounded.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr float kFingerDistance = 3.5f;

bool IsSettling(const mainscript& level) {
  return level._Wait || level.dropingDown || level.destroyAloneBallRunning || level.isBallCheckStarted ||
         level.isSpecialBallCheckStarted || !level.toBeDestroyedList.empty() ||
         !level.destroyedSpecialBallList.empty();
}

bool IsFieldMoving() {
  if (creatorBall::Instance->IsSliding()) return true;
  if (LockLevelRounded::Instance && LockLevelRounded::Instance->IsEasing()) return true;
  // The ball tagged "centerball" may run its animation without holding up the level, though its
  // explosion still counts as movement.
  return std::ranges::any_of(creatorBall::Instance->Meshes->Children(), [](const Node& object) {
    const ball& one = *object->Get<ball>();
    return one.exploding || (one.animStarted && one.Tag() != "centerball");
  });
}

}  // namespace

bool IsInLevel() { return creatorBall::Instance && creatorBall::Instance->IsBuilt(); }

bool IsLevelReady() {
  if (!IsInLevel() || !DrawLine::_instance->MayAimNow() || Grid::waitForAnim || mainscript::StopControl)
    return false;
  const mainscript& level = *mainscript::Instance;
  const Node loaded = level.boxCatapult->busy;
  // The catapult must hold a ball before that ball can be asked anything, so an empty one ends the
  // test here.
  return loaded && !level.IsCameraMoving() && !IsSettling(level) && loaded->Get<ball>()->CanBeShot() &&
         !IsFieldMoving();
}

std::vector<FieldBall> FieldBalls() {
  std::vector<FieldBall> balls;
  for (const Node& object : creatorBall::Instance->Meshes->Children()) {
    // Children on another layer and balls without a cell are left out, as they have no place in
    // the grid.
    const Node cell = object->Get<ball>()->mesh;
    if (cell && object->Layer() == layer::kBall) balls.push_back({cell->Get<Grid>()->Cell(), object});
  }
  std::ranges::stable_sort(balls, {}, &FieldBall::cell);
  return balls;
}

std::optional<ShotPath> TraceShot(float degrees, int mostRebounds) {
  Vec2 from = field::kLauncher;
  Vec2 direction = Direction(degrees);
  // The first cast comes before any rebound, so a limit of 12 allows 13 casts.
  for (int rebounds = 0; rebounds <= mostRebounds; ++rebounds) {
    const auto hit = CastCircle(from, ball::kRadius, direction, 100,
                                MaskOf(layer::kBall, layer::kBorder, layer::kTopBorder));
    if (!hit) break;
    // A ball that is not hittable turns the shot like a wall does. The top border stops it, except
    // in a round mode, where it reflects too.
    const Ref<ball> struck = hit->object->Find<ball>();
    if (struck ? struck->isHittable
               : hit->object->Layer() == layer::kTopBorder && !IsRoundMode(LevelData::mode)) {
      const Node touched = struck ? hit->object : nullptr;
      const auto cell = creatorBall::Instance->LandingCell(hit->centroid, touched);
      if (cell) return ShotPath{touched, *cell, rebounds};
      break;
    }
    from = hit->centroid;
    direction = Reflect(direction, hit->normal);
  }
  return std::nullopt;
}

Vec2 AimPoint(float degrees) { return field::kLauncher + Direction(degrees) * kFingerDistance; }

}  // namespace glimtor
