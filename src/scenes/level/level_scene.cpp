/*
 * Puts the level scene together from the parts that other modules build, passing the camera and
 * the canvas along.
 */
#include "scenes/boosters/boosters.h"
#include "scenes/field/field.h"
#include "scenes/flyin/flyin.h"
#include "scenes/online/online.h"
#include "scenes/play/play.h"
#include "scenes/pops/pops.h"
#include "scenes/progress/counters.h"
#include "scenes/rewards/reward_game.h"
#include "scenes/scenes.h"
#include "scenes/shell/shell.h"
#include "scenes/store/store_scenes.h"

namespace glimtor {

void BuildLevelScene() {
  // The camera and the canvas come first because later steps are handed them; AddLevelPlay needs
  // both.
  const Node camera = AddLevelCamera();
  const Node canvas = AddShell();
  AddPlayerState();
  AddField();
  AddLevelPlay(camera, canvas);
  AddPools();
  AddFlyIns(canvas);
  AddLevelBoosters(canvas);
  AddLevelShellWindows(canvas);
  AddRewardGameEndings(canvas);
  AddShops(canvas);
  AddLevelOnline(canvas);
}

}  // namespace glimtor
