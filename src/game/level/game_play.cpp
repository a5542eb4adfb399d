/*
 * Drives a level by its status. Every change passes through `ChangeStatus`, which stores the new
 * status and then opens a window, schedules the return to play, or runs the lose or win sequence.
 * Play time adds up frame by frame until an end is reached.
 */
#include "game/level/game_play.h"

#include <cmath>

#include "game/level/level_reports.h"
#include "game/level/mainscript.h"
#include "game/ui/pre_tutorial.h"
#include "game/ui/windows_manager.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr double kLongResume = 1;
constexpr double kShortResume = 0.1;
constexpr double kPreTutorialDelay = 1;
/// Time for the rewarded dynamite to land.
constexpr double kDynamiteDelay = 2;

bool HasSecondHelp(int level) { return level == 27 || level == 39; }

}  // namespace

void GamePlay::OnEnable() { services::Ads().Load(services::AdKind::kInterstitial); }

void GamePlay::Update() {
  if (playActive) playTime += DeltaTime();
}

void GamePlay::ChangeStatus(GameState status) {
  // Once the win sequence has begun, a delayed resume or a loss noticed during the bonus shots
  // must not replace the won status.
  if (winStarted && status != GameState::Win) return;
  // Comes before the check for an unchanged status, so setting the same waiting status again still
  // schedules a resume.
  if (status == GameState::WaitAfterClose || status == GameState::PlayingTutorial) ResumeAfter(kLongResume);
  if (status == GameState::WaitAfterClose2) ResumeAfter(kShortResume);

  // Stored first, so that a window which sets a status of its own as it opens has the last word.
  const GameState old = std::exchange(gameStatus, status);
  if (status == old) return;
  switch (status) {
    case GameState::GameOver:
      StopPlayTime();
      // Ends an earlier lose sequence, so that two never run side by side and offer extra shots
      // twice.
      losing_.Stop();
      losing_ = Run(LoseAction());
      break;
    case GameState::Win:
      StopPlayTime();
      losing_.Stop();
      // The lose sequence can start the win itself when its second look finds the goal met; a
      // `Win` status arriving afterwards must not start it again.
      if (!winStarted) Run(WinAction());
      break;
    case GameState::GameTutorial:
      // No tutorial window opens over a game already in play.
      if (old == GameState::Playing) break;
      if (PreTutorial::rewardButton) return After(kDynamiteDelay, &GamePlay::ShowGameTutorial);
      return ShowGameTutorial();
    case GameState::Tutorial:
      return HasSecondHelp(mainscript::Instance->currentLevel) ? ShowTutorial2() : ShowTutorial();
    case GameState::PreTutorial:
      if (old != GameState::Playing) After(kPreTutorialDelay, &GamePlay::ShowPreTutorial);
      break;
    default:
      break;
  }
}

void GamePlay::ResumeAfter(double seconds) {
  After(seconds, [this] { ChangeStatus(GameState::Playing); });
}

void GamePlay::StopPlayTime() {
  playActive = false;
  ReportPlayTime(static_cast<int>(std::lrint(playTime)));
}

void GamePlay::ShowTutorial() { InCanvas("Tutorial")->Show(); }
void GamePlay::ShowTutorial2() { InCanvas("Tutorial2")->Show(); }
void GamePlay::ShowGameTutorial() { InCanvas("GameTutorial")->Show(); }
void GamePlay::ShowPreTutorial() { QueuePopup("PreTutorial", DontWait); }

}  // namespace glimtor
