/*
 * Counts a cleared cell towards the level's goal and puts a star there, with its earned look
 * switched on.
 */
#include "game/level/target_star.h"

#include "game/field/creator_ball.h"
#include "game/level/mainscript.h"

namespace glimtor {

void TargetStar::Award(Node cell) {
  ++mainscript::Instance->TargetCounter;
  const Placement place{.position = cell->Position(), .parent = creatorBall::Instance->meshes};
  Instantiate("Prefabs/TargetStar", place)->Get<TargetStar>()->earnedLook->Show();
}

}  // namespace glimtor
