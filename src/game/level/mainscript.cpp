/*
 * Drives a level from its loading to its win or loss. `Wake` resets the shared state and unlocks
 * boosters, and `Start` blocks the game until other code sets it playing. From then on `Update`
 * tests for the end, takes in the ball that has just landed, drops rows in arcade mode, refreshes
 * the cells' links when their time has come, and awards stars. The steps talk through fields: a
 * landing or a drop sets `dropDownTime`, and a later frame acts on it.
 */
#include "game/level/mainscript.h"

#include <algorithm>

#include "engine/host/input.h"
#include "engine/physics/rigid_body.h"
#include "game/common/keys.h"
#include "game/common/layers.h"
#include "game/common/saved_game.h"
#include "game/common/sounds.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/bouncer.h"
#include "game/field/creator_ball.h"
#include "game/field/grid.h"
#include "game/field/level_status.h"
#include "game/level/game_play.h"
#include "game/level/level_reports.h"
#include "game/progress/init_script.h"

namespace glimtor {
namespace {

/// How many levels must have been won before a booster is on offer, by `BoostType`.
constexpr std::array kWinsToUnlock{1, 4, 14};
constexpr int kFewShots = 6;
constexpr double kGameOverDelay = 0.5;
constexpr double kRelinkDelay = 0.5;
constexpr double kArcadeRelinkDelay = 0.2;
constexpr double kArcadeDropInterval = 10;

// Black holes, centre balls and mushrooms don't count, so a field that holds nothing else is
// clear.
bool CouldBePopped(Node object) {
  if (object->Layer() != layer::kBall) return false;
  const std::string& kind = object->Tag();
  return kind != NameOf(BallColor::black_hole) && kind != NameOf(BallColor::centerball) &&
         !kind.starts_with(tag::family::kMushroom);
}

}  // namespace

void mainscript::Wake() {
  Instance = this;
  if (!InitScript::Instance) Self()->Add<InitScript>();
  bottomBorder = Require("BottomBorder")->Position().y;
  currentLevel = Prefs().GetInt(key::kOpenLevel, 1);
  // This and the next two are static and would carry the former level's values into this one.
  StopControl = false;
  score = 0;
  colorsDict->clear();
  UnlockBoosters();
}

void mainscript::UnlockBoosters() {
  // The five balls are left out, because `OfferFiveBalls` brings them up during play when shots
  // run low.
  for (const BoostType type : {BoostType::ColorBallBoost, BoostType::FireBallBoost}) {
    const auto index = static_cast<std::size_t>(type);
    if (HighestLevelWon() < kWinsToUnlock[index]) continue;
    if (locksBoosts[index]) locksBoosts[index]->Hide();
    if (boosts[index]) boosts[index]->Show();
  }
}

void mainscript::Start() {
  SetCameraFlagColorFromBackground();
  SetCameraMovementPositions();
  SetIsReadyToThrow(true);
  eatBallControl = 2;
  GamePlay::SetGameStatus(GameState::BlockedGame);
  ReportLevelStart();
}

void mainscript::Update() {
  TrackTopOfScreen();
  TestEnd();
  if (Input().EscapePressed()) HandleEscape();
  TakeLandedBall();
  if (arcadeMode) DropInArcade();
  if (dropDownTime != 0 && Clock().Now() > dropDownTime) {
    dropDownTime = 0;
    creatorBall::Instance->getBallsForMesh();
  }
  CountStars();
}

void mainscript::SetIsReadyToThrow(bool ready) {
  isReadyToThrow = ready;
  // Passing false leaves `gameOverActive` as it was; it only stops new throws.
  if (ready) gameOverActive = true;
}

int mainscript::GoalCount() const {
  if (LevelData::mode == ModeGame::Vertical) return kVerticalGoal;
  if (IsRoundMode(LevelData::mode)) return 1;
  return CountsGoalItems(LevelData::mode) ? TotalTargets : 0;
}

bool mainscript::IsGoalMet() const {
  // Before the field is built there are no balls, and `none_of` is true for an empty list, so a
  // clear-all level would be won at once.
  if (!creatorBall::Instance->IsBuilt()) return false;
  if (LevelData::mode == ModeGame::ClearAll) return std::ranges::none_of(Balls->Children(), CouldBePopped);
  return TargetCounter >= GoalCount();
}

int mainscript::BallsLeft() const {
  return static_cast<int>(std::ranges::count_if(Balls->Children(), CouldBePopped));
}

void mainscript::TestEnd() {
  if (GamePlay::Instance->winStarted) return;
  // A round mode can be won even while the status is not playing.
  if ((GamePlay::IsPlaying() || IsRoundMode(LevelData::mode)) && IsGoalMet()) {
    // Emptied so that the drains find no work left over once the win has begun.
    toBeDestroyedList.clear();
    destroyedBallList.clear();
    destroyedSpecialBallList.clear();
    SetIsReadyToThrow(true);
    GamePlay::SetGameStatus(GameState::Win);
  } else if (IsOutOfShots()) {
    // The state may still change during the delay, so `CheckGameOver` asks again before it ends
    // the level. Shots gained or a goal met in that half second prevent the loss.
    After(kGameOverDelay, &mainscript::CheckGameOver);
  }
}

// Having no shots left is not enough: the last ball must also have settled, as its pops may still
// meet the goal.
bool mainscript::IsOutOfShots() const {
  return LevelData::LimitAmount() <= 0 && GamePlay::IsPlaying() && !newBall && isReadyToThrow &&
         !isBallCheckStarted && !isSpecialBallCheckStarted && gameOverActive;
}

void mainscript::CheckGameOver() {
  if (IsOutOfShots()) GamePlay::SetGameStatus(GameState::GameOver);
}

void mainscript::TakeLandedBall() {
  if (!checkBall || !IsInPlay()) return;
  // A ball that has been cut loose since it landed needs its body to fall with.
  if (const auto body = checkBall->Find<RigidBody>(); body && checkBall->Layer() != layer::kFallingBall) {
    body->Remove();
  }
  // Cleared so that each landing is handled once.
  checkBall = {};
  if (HighestLevelWon() >= kWinsToUnlock[0] && LevelData::LimitAmount() <= kFewShots) OfferFiveBalls();
  // Arcade mode is left out because `DropInArcade` sets its own time for the links and resets the
  // counter.
  if (bounceCounter >= 1 && !arcadeMode) {
    bounceCounter = 0;
    dropDownTime = Clock().Now() + kRelinkDelay;
  }
}

void mainscript::OfferFiveBalls() {
  if (!boosts[0]) return;
  boosts[0]->Show();
  if (!InRewardGame() && Prefs().GetInt(key::kFiveBallTutorial) == 0) GamePlay::Instance->ShowGameTutorial();
}

void mainscript::DropInArcade() {
  // The timer starts at 0, so the first row is due as soon as play begins.
  if (!GamePlay::IsPlaying() || Clock().Now() <= ArcadedropDownTime) return;
  // A ball that is landing or shuddering would go back to where its cell was.
  const auto shudders = [](Node object) { return object->Get<ball>()->animStarted; };
  // Leaves before the timer moves on, so a drop that is held up is tried again on the next frame
  // and not lost for 10 seconds.
  if (newBall || !IsReadyToThrow() || std::ranges::any_of(Balls->Children(), shudders)) return;

  bounceCounter = 0;
  ArcadedropDownTime = Clock().Now() + kArcadeDropInterval;
  dropDownTime = Clock().Now() + kArcadeRelinkDelay;
  // The present balls move down first, which makes room for the new row 0.
  for (const Node object : AllOnLayer(layer::kBall)) object->Get<bouncer>()->dropDown();
  creatorBall::Instance->createRow(0);
  Run(SettleArcadeDrop());
}

/// Every second row is shifted, so a ball has other neighbours after the drop, and may have lost its hold.
Task mainscript::SettleArcadeDrop() {
  // Throwing stays blocked until the balls have finished moving and the loose ones have been
  // dropped.
  SetIsReadyToThrow(false);
  co_await Seconds{bouncer::kSeconds};
  co_await NextFrame{};
  DropLooseBalls();
  SetIsReadyToThrow(true);
}

void mainscript::CountStars() {
  if (!creatorBall::Instance->IsBuilt()) return;
  const std::array<int, kMostStars> thresholds{LevelData::star1, LevelData::star2, LevelData::star3};
  // One jump in score can pass several thresholds. With thresholds of 100, 200 and 300, a score of
  // 250 shows two stars in the same frame. The count is tested first, which keeps the index within
  // the array.
  for (; stars < kMostStars && score >= thresholds[stars]; ++stars) {
    starsAnimObject[stars]->Show();
    PlaySound(sfx::star);
  }
}

void mainscript::OnAppQuit() {
  // Leaving the app forfeits a reward game's progress; the main game's is not touched here.
  if (!InRewardGame()) return;
  // A line for each level whose stars go.
  for (int level = 1; level <= kLevelsPerRewardGame; ++level)
    Log("Mainscript OnApplicationQuit Reward Game Sıfırlanıyor.");
  ResetRewardGameProgress();
}

}  // namespace glimtor
