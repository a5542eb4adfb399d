// The lose and the win sequence.

#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "game/common/keys.h"
#include "game/common/layers.h"
#include "game/common/saved_game.h"
#include "game/field/ball.h"
#include "game/field/creator_ball.h"
#include "game/field/grid.h"
#include "game/field/object_pooling.h"
#include "game/level/boost_variables.h"
#include "game/level/game_play.h"
#include "game/level/goal_flight.h"
#include "game/level/level_reports.h"
#include "game/level/mainscript.h"
#include "game/online/account_data.h"
#include "game/progress/init_script.h"
#include "game/rewards/star_box_manager.h"
#include "game/ui/sound_base.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

/// Time for a goal that the last shot freed to be counted.
constexpr double kSecondLookDelay = 1.1;
constexpr double kOutOfMovesSeconds = 3;
constexpr float kWinVolume = 0.8f;
constexpr double kFanfareLead = 0.3;
constexpr double kLastBonusFlight = 2;
constexpr double kPotCheckInterval = 0.1;
/// A ball that has come to rest on its way down must not hold up the win.
constexpr double kLongestFall = 15;

enum class Ending { kFail, kWin };

void BabyEndGameAnimations(Ending ending) {
  if (LevelData::mode == ModeGame::Animals) {
    for (const auto baby : Require("PoolingAnimals")->AllInChildren<ObjectPoolingElement>()) {
      if (baby->IsLive()) ending == Ending::kFail ? baby->StartFailAnim() : baby->StartWinAnim();
    }
  }
  const Node boxed = creatorBall::Instance->lumoBabyBox->Child("BoxFront/LumoBaby/LumoBaby");
  if (boxed->IsShown()) boxed->Get<Animator>()->SetTrigger(ending == Ending::kFail ? "Fail" : "Win");
}

void HideShotOffers() {
  ClosePopup("5BallsBoost");
  ClosePopup("GameTutorial");
}

void DropField() {
  for (const Node object : std::vector(mainscript::Instance->Balls->Children())) {
    const Ref<ball> record = object->Get<ball>();
    if (!record->falling && !record->winBall) record->StartFall();
  }
}

bool IsAnyBallInTheAir() { return !AllOnLayer(layer::kFallingBall).empty(); }

/// False when the launcher is empty.
bool FireBonusBall() {
  const Node loaded = std::exchange(mainscript::Instance->boxCatapult->busy, {});
  if (!loaded || loaded->Get<ball>()->launched) return false;
  loaded->SetParent(mainscript::Instance->Balls);
  loaded->SetOpacity(1);
  loaded->Get<ball>()->PushBallAFterWin();
  return true;
}

void RaiseStored(std::string_view key, int value) {
  if (Prefs().GetInt(key) < value) Prefs().SetInt(key, value);
}

}  // namespace

Task GamePlay::LoseAction() {
  BabyEndGameAnimations(Ending::kFail);
  WindowsManager::Instance->CloseAndClearWindowContainerList();
  co_await Seconds{kSecondLookDelay};
  if (mainscript::Instance->IsGoalMet()) {
    Run(WinAction());
    co_return;
  }

  if (!std::exchange(MenuGameOver, true)) PlaySound(sfx::outOfMoves);
  if (LevelData::LimitAmount() <= 0) {
    InCanvas("OutOfMoves")->Show();
    HideShotOffers();
  }
  co_await Seconds{kOutOfMovesSeconds};
  InCanvas("OutOfMoves")->Hide();
  OfferExtraShots();
}

void GamePlay::OfferExtraShots() {
  if (IsShownInCanvas("MenuGameOver")) return;
  if (LevelData::LimitAmount() > 0) {
    // Shots that arrived after all; nothing else would let the player use them.
    MenuGameOver = false;
    if (gameStatus == GameState::GameOver) ChangeStatus(GameState::WaitAfterClose2);
    return;
  }
  ReportLevelFailed();
  if (!IsShownInCanvas("LiveReward")) QueuePopup("MenuPreGameOver", WaitTurn);
}

Task GamePlay::WinAction() {
  const bool vertical = LevelData::mode == ModeGame::Vertical;
  winStarted = true;
  StoreWin();
  kalanTop = LevelData::LimitAmount();
  BabyEndGameAnimations(Ending::kWin);
  BoostVariables::resetBoostsGame();
  WindowsManager::Instance->CloseAndClearWindowContainerList();
  ClosePopup("OutOfMoves");
  if (vertical) co_await FlyChickToGoal();

  InCanvas("WonderPop")->Show();
  HideShotOffers();
  if (const Node music = Find("Music")) music->Hide();
  SoundBase::Instance->SetVolumeIfOn(kWinVolume);
  PlaySound(sfx::gameWin);
  co_await Seconds{kFanfareLead};
  if (vertical) {
    co_await Seconds{1};
    Require("CanvasPots/Black")->Hide();
    co_await Seconds{0.5};
  }

  DropField();
  co_await FireBonusShots();
  const double patience = Clock().Now() + kLongestFall;
  while (IsAnyBallInTheAir() && Clock().Now() < patience) co_await Seconds{kPotCheckInterval};

  StoreBestStars();
  StoreBestScore(true);
  InRewardGame() ? levelActionsReward() : levelActions();
  AnalyticsActions(MenuGameOver ? std::nullopt : std::optional(kalanTop));
}

Task GamePlay::FlyChickToGoal() {
  constexpr float kSeconds = 0.6f;
  constexpr float kTurn = -180;
  const Node chick = Instantiate("Prefabs/TargetChickenEgg", {.parent = Require("Canvas")});
  TweenRotation(chick, kTurn, {.seconds = kSeconds});
  co_await FlyToGoal(chick, GoalIcon(), {.seconds = kSeconds, .endScale = 0.6f});
}

Task GamePlay::FireBonusShots() {
  const Ref<mainscript> level = mainscript::Instance;
  while (LevelData::LimitAmount() >= 1) {
    level->_Wait = false;
    level->SetIsReadyToThrow(true);
    if (FireBonusBall()) LevelData::AddShots(-1);
    co_await NextFrame{};
  }
  FireBonusBall();
  DropField();
  co_await Seconds{kLastBonusFlight};
  SoundBase::Instance->SetVolumeIfOn(1);
}

// A kill at any later moment keeps the win, and the complete screen finds it stored.
void GamePlay::StoreWin() {
  highestBeforeWin_ = HighestLevelWon();
  RaiseStored(InRewardGame() ? key::kLastOpenedLevelRewarded : key::kLastOpenedLevel, ChosenLevel());
  StoreBestStars();
  StoreBestScore(false);
  InitScript::Instance->AddLife(1);
  if (!InRewardGame()) AdvanceCrown();
}

int GamePlay::HighestLevelBeforeTheWin() {
  return Instance && Instance->highestBeforeWin_ ? *Instance->highestBeforeWin_ : HighestLevelWon();
}

// The new stars go into the star bank in the frame that stores them, so that no kill can part the two. The
// bonus shots may raise them after the win was stored.
void GamePlay::StoreBestStars() {
  const std::string starsKey = StarsKey(mainscript::Instance->currentLevel);
  const int gained = mainscript::Instance->stars - Prefs().GetInt(starsKey);
  if (gained <= 0) return;
  Prefs().SetInt(starsKey, mainscript::Instance->stars);
  if (InRewardGame()) return;
  StarBoxManager::Bank(gained, ChosenLevel());
  NoteStarsWon();
}

// The score that won is stored with the win, and what the bonus shots add at their end; a record is told
// then, against the best before the win.
void GamePlay::StoreBestScore(bool atTheEnd) {
  // The key is that of the main level with the same number.
  if (InRewardGame()) return;
  const int level = mainscript::Instance->currentLevel;
  const std::string scoreKey = fmt::format("Score{}", level);
  if (!bestScoreBeforeWin_) bestScoreBeforeWin_ = Prefs().GetInt(scoreKey);
  if (Prefs().GetInt(scoreKey) < mainscript::score) Prefs().SetInt(scoreKey, mainscript::score);
  if (!atTheEnd) return;
  const bool isRecord = *bestScoreBeforeWin_ < mainscript::score;
  InCanvas("MenuComplete/Image/HighScore")->SetActive(isRecord);
  if (isRecord) SendBestScore(level, mainscript::score);
}

}  // namespace glimtor
