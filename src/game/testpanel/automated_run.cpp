/*
 * Drives the game unattended through stored flags, scene events and coroutine tasks. A start
 * method turns the flags on and leads into a level; from then on OnSceneLoaded picks the task that
 * fits the new scene. On the main map EnterNextLevel opens the next level. In a level
 * SeeLevelThrough clears popups until a complete screen shows, while WinLevel checks the field and
 * declares the win. The two Leave methods then move on towards the next level. Stop clears the
 * flags and sets the time scale back to 1.
 */
#include "game/testpanel/automated_run.h"

#include <algorithm>

#include "game/common/keys.h"
#include "game/common/layers.h"
#include "game/common/saved_game.h"
#include "game/common/tags.h"
#include "game/field/creator_ball.h"
#include "game/field/grid.h"
#include "game/field/level_data.h"
#include "game/level/game_play.h"
#include "game/progress/level_unlock_manager.h"
#include "game/progress/levels_map.h"
#include "game/progress/map_level.h"
#include "game/testpanel/problem_report.h"
#include "game/ui/animation_manager.h"

namespace glimtor {
namespace {

constexpr float kSpeed = 5;
constexpr double kFirstLevelDelay = 0.5;
constexpr double kArrivalSeconds = 4;
constexpr double kPopupSeconds = 6;
constexpr double kLookSeconds = 2;
constexpr double kReportSeconds = 6;
constexpr double kLoadingSeconds = 0.7;

bool IsRunning() { return Prefs().GetInt(key::kAutomatedTest) == 1; }
bool IsRewardRun() { return Prefs().GetInt(key::kRewardAutomation) == 1; }
Ref<AnimationManager> HubOf(std::string_view popup) { return InCanvas(popup)->Get<AnimationManager>(); }
void EmptyPopupQueue() { WindowsManager::Instance->CloseAndClearWindowContainerList(); }

/// False when none was open.
bool HidePopups() {
  const std::vector<Node> popups = AllWithTag(tag::kUI);
  for (const Node popup : popups) ClosePopup(popup);
  return !popups.empty();
}

/// False when it was not open.
bool CloseGameTutorial() {
  if (!IsShownInCanvas("GameTutorial")) return false;
  HubOf("GameTutorial")->CloseMenu();
  return true;
}

// SeeLevelThrough calls this on every frame, since nobody is there to answer these popups. One
// that is found open is closed and MenuComplete is shown in its place, which is a screen that the
// caller waits for.
void SkipToCompleteScreen() {
  for (const char* name : {"MenuPreGameOver", "RateComplete", "RateFeedback", "NewBoost"}) {
    if (!IsShownInCanvas(name)) continue;
    ClosePopup(name);
    InCanvas("MenuComplete")->Show();
  }
}

/// Empty when the field looks sound.
std::string FaultOfField() {
  if (AllOnLayer(layer::kBall).empty()) {
    if (!IsRewardRun()) return fmt::format("No ball at level: {}", HighestLevelWon() + 1);
    return fmt::format("No ball at reward RewardLevels_{}, level: {}", RewardGameNumber(), ChosenLevel());
  }
  const auto isFilled = [](Node cell) { return static_cast<bool>(cell->Get<Grid>()->Busy()); };
  // The top row counts only in Vertical mode, where a single cell of row 0 that is not busy makes
  // the fault.
  if (LevelData::mode != ModeGame::Vertical ||
      std::ranges::all_of(creatorBall::Instance->GetRow(0), isFilled)) {
    return {};
  }
  return fmt::format("Top row missing at level: {}", HighestLevelWon() + 1);
}

}  // namespace

void AutomatedRun::Start() {
  // Only missing keys get 0. A stored 1 is kept, so that Stop below can still see that run and end
  // it.
  for (const auto name : {key::kAutomatedTest, key::kTestInApp}) {
    if (!Prefs().HasKey(name)) Prefs().SetInt(name, 0);
  }
  // Nobody has unlocked this launch, so a run that a crash has left on is over.
  Stop();
  SceneLoaded().Add({this, &AutomatedRun::OnSceneLoaded});
}

void AutomatedRun::Begin() {
  StopTasks();
  Prefs().SetInt(key::kAutomatedTest, 1);
  Clock().SetTimeScale(kSpeed);
}

void AutomatedRun::Stop() {
  // Pause, resume and quit all land here, so without a run nothing may be touched, the time scale
  // included.
  if (!IsRunning()) return;
  StopTasks();
  Prefs().SetInt(key::kAutomatedTest, 0);
  Prefs().SetInt(key::kRewardAutomation, 0);
  // Only a reward run fills this. The exchange empties it, so a later Stop cannot write the old
  // value again.
  if (removeAdsBefore_) Prefs().SetInt(key::kRemoveAds, *std::exchange(removeAdsBefore_, {}));
  Clock().SetTimeScale(1);
}

bool AutomatedRun::StartMainRun() {
  Stop();
  Prefs().SetInt(key::kRemoveAds, key::kYes);
  if (const auto gate = LevelUnlockManager::instance) {
    Prefs().SetInt(key::kUnlockStage43, static_cast<int>(gate->stages.size()));
  }
  if (!OnAnyMap()) return false;
  Begin();
  EmptyPopupQueue();
  Run(EnterNextLevel(kFirstLevelDelay));
  return true;
}

void AutomatedRun::StartRewardRun() {
  // Stop must come before remove_ads is read below: an earlier reward run has set it to kYes, and
  // Stop first puts the value from before that run back.
  Stop();
  Begin();
  removeAdsBefore_ = Prefs().GetInt(key::kRemoveAds);
  Prefs().SetInt(key::kRemoveAds, key::kYes);
  Prefs().SetInt(key::kRewardLevels, key::kYes);
  for (const auto name : {key::kOpenLevelReward, key::kRewardGameNumber, key::kRewardAutomation}) {
    Prefs().SetInt(name, 1);
  }
  Run(LoadRewardLevel());
}

void AutomatedRun::OnSceneLoaded() {
  if (!IsRunning()) return;
  StopTasks();
  if (InGameScene()) {
    Run(SeeLevelThrough());
  } else if (IsRewardRun()) {
    Stop();  // A level that cannot be read has sent it to the map.
  } else if (OnMainMap()) {
    Run(EnterNextLevel(kArrivalSeconds));
  }
}

/// Tries again for as long as a hint, or the want of a life, keeps the level from starting.
Task AutomatedRun::EnterNextLevel(double delay) {
  // The delay passed in holds for the first pass only; later ones wait kArrivalSeconds. With level
  // 7 the highest won, a pass asks for level 8. Once the main levels are all won, the loop ends
  // and Stop follows.
  for (; HighestLevelWon() < kMainLevelCount; delay = kArrivalSeconds) {
    co_await Seconds{delay};
    EmptyPopupQueue();
    if (!IsShownInCanvas("MenuPlay")) {
      const bool wasCovered = HidePopups();
      LevelsMap::GetLevel(1)->OpenLevelForAutomatedTest(HighestLevelWon() + 1);
      if (wasCovered) co_await Seconds{kPopupSeconds};
    }
    ClosePopup("BoostTutorial");
    HubOf("MenuPlay")->Play();
  }
  Stop();
}

Task AutomatedRun::SeeLevelThrough() {
  // Polls once per frame. PreTutorial is closed before WinLevel starts, so that the next frame
  // does not find it open and start another.
  for (;; co_await NextFrame{}) {
    if (IsShownInCanvas("PreTutorial")) {
      ClosePopup("PreTutorial");
      Run(WinLevel());
    }
    CloseGameTutorial();
    SkipToCompleteScreen();
    if (IsShownInCanvas("MenuComplete") || IsShownInCanvas("RewardMenuComplete")) break;
  }
  IsRewardRun() ? LeaveRewardLevel() : LeaveMainLevel();
}

Task AutomatedRun::WinLevel() {
  co_await Seconds{kLookSeconds};
  // An empty ClearAll field, or a tester, may have ended the level meanwhile.
  if (!GamePlay::Instance->winStarted) EmptyPopupQueue();
  if (CloseGameTutorial()) co_await Seconds{kLookSeconds};
  if (const std::string fault = FaultOfField(); !fault.empty()) {
    bugReport->Open();
    co_await Seconds{kLookSeconds};
    bugReport->SubmitAutomated(fault);
    co_await Seconds{kReportSeconds};
  }
  // The win is declared even after a fault was reported, so a broken level does not halt the run.
  GamePlay::SetGameStatus(GameState::Win);
}

void AutomatedRun::LeaveMainLevel() {
  // A run that began on the reward map has played one of its levels.
  if (InRewardGame()) {
    Prefs().SetInt(key::kRewardLevels, 0);
    return AnimationManager::OfCanvas()->GotoMap();
  }
  Prefs().SetInt(key::kLastOpenedLevel, std::max(HighestLevelWon(), ChosenLevel()));
  HubOf("MenuComplete")->Next();
}

void AutomatedRun::LeaveRewardLevel() {
  UnqueuePopup("RewardMenuComplete");
  // Levels count from 1 and wrap round. If a reward game had 10 levels, level 9 would give 9 % 10
  // + 1 = 10, and level 10 would give 0 + 1 = 1, which tells the next lines that the game is done.
  const int level = ChosenLevel() % kLevelsPerRewardGame + 1;
  Prefs().SetInt(key::kOpenLevelReward, level);
  if (level == 1) Prefs().AddInt(key::kRewardGameNumber, 2);
  if (RewardGameNumber() <= kRewardGameCount) {
    Run(LoadRewardLevel());
    return;
  }
  InCanvas("MenuComplete")->Show();
  Prefs().SetInt(key::kRewardGameNumber, 1);
  Prefs().SetInt(key::kOpenLevelReward, 0);
  Prefs().SetInt(key::kRewardLevels, 0);
  HubOf("MenuComplete")->Next();
  Stop();
}

Task AutomatedRun::LoadRewardLevel() {
  InCanvas("Loading")->Show();
  co_await Seconds{kLoadingSeconds};
  LoadScene(scene::kGame);
}

}  // namespace glimtor
