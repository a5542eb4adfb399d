/*
 * Puts together what surrounds a field that already stands: the managers, the background, the
 * controller on the camera, the pots, the characters and the bars. AddLevelPlay adds mainscript
 * before the bars and the praise, because their builders store objects in its fields.
 */
#include "scenes/play/play.h"

#include "engine/render/sprite_renderer.h"
#include "game/common/layers.h"
#include "game/field/creator_ball.h"
#include "game/field/grid.h"
#include "game/level/background.h"
#include "game/level/game_play.h"
#include "game/level/level_manager.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

void AddBackground() {
  constexpr Color kNight{0.1411f, 0.1058f, 0.1803f};
  const Node object = CreateObject("Background");
  object->SetSorting({sorting::kBackground});
  // No sprite is named here; the pictures are handed to Background below, each with a colour.
  // Repeating sideways fills a screen that is wider than the picture.
  object->Add<SpriteRenderer>()->repeatsSideways = true;
  const auto background = object->Add<Background>();
  background->pictures = {{"level-1/scene", kNight},
                          {"level-2/scene", kNight},
                          {"level-3/scene", {0.3764f, 0.2235f, 0.1725f}},
                          {"level-4/scene", {0.3764f, 0.2196f, 0.1725f}},
                          {"level-5/scene", kNight}};
  background->rewardPictures = {{"level-reward-1/scene", {0.4823f, 0.8392f, 0.9686f}},
                                {"level-reward-2/scene", kNight}};
}

void Tune(mainscript& level) {
  level.comboStartLimit = 3;
  level.explodingBallScore = 50;
  level.specialBallScore = 100;
  level.fallingBallScore = 100;
  level.winBallScore = 500;
  level.gameModeScore = 1000;
  level.topBorder = 7.5f;
}

}  // namespace

void AddLevelPlay(Node camera, Node canvas) {
  CreateObject("GamePlay")->Add<GamePlay>();
  CreateObject("LevelManager")->Add<LevelManager>();
  AddBackground();

  mainscript& level = *camera->Add<mainscript>();
  Tune(level);
  // The grids, the meshes and "Creator" are only looked up from here on, so they must exist before
  // this call.
  level.boxCatapult = camera->Child("boxCatapult")->Get<Grid>();
  level.boxSecond = camera->Child("boxSecond")->Get<Grid>();
  level.boxFirst = camera->Child("boxFirst")->Get<Grid>();
  level.Balls = Require("-Meshes/-Ball");
  level.TopBorder = Require("-Meshes/TopBorder");

  AddPots();
  // The right side runs first, so the box is already built when "Creator" is looked up.
  Require("Creator")->Get<creatorBall>()->lumoBabyBox = AddKittenBox();
  AddCompanions();
  AddShotsCounter(camera);
  AddBottomBar(canvas);
  AddTopBar(canvas, level);
  // Last on the canvas, so that the words lie over both bars.
  AddPraise(canvas, level);
}

}  // namespace glimtor
