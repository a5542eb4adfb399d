/*
 * Decides what the level's tutorial window shows and when the level may go on. Enabling it empties
 * the frames, then shows either the booster unlocked by a win or the hints that are due; Start
 * adds the level's own lesson from the table. Update closes the window once it is empty. Disabling
 * it gives the level back, or after a win leads on to the banner and the completion popups. The
 * game status and the stored "ChangeBall" step are shared with the rest of the game, so both are
 * changed only from expected values.
 */
#include "game/ui/game_tutorial.h"

#include <algorithm>

#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/common/sounds.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

using enum TutorialName;

// Grace after opening, so that Update does not close the window before Start has had time to fill
// it.
constexpr double kEmptySeconds = 0.1;
constexpr double kGoalHintSeconds = 3;
constexpr double kBannerSeconds = 3;
constexpr double kRegatherDelay = 0.5;

// The steps of "ChangeBall".
constexpr int kSwapUntaught = 0;
constexpr int kColorBallShown = 2;
constexpr int kColorBallSeen = 3;

// These range tests rest on the order of the enum. A new popup type belongs between the two ends,
// at the same place as its overlay in PopupTutorial; everything from TARGET_REACH_FISH on counts
// as a goal hint.
bool IsPopup(TutorialName type) { return type >= POPUP_BALL_THROWING && type <= POPUP_LAVA_BALL; }
bool IsGoalHint(TutorialName type) { return type >= TARGET_REACH_FISH; }
bool FollowsWin(TutorialName type) { return type == POPUP_COLORBALL_OPEN || type == POPUP_FIREBALL_OPEN; }
// POPUP_ICE_BALL (4) from POPUP_BALL_THROWING (1) gives index 3. A negative distance wraps to a
// huge index, which at() rejects with an exception.
std::size_t Distance(TutorialName from, TutorialName to) {
  return static_cast<int>(to) - static_cast<int>(from);
}

bool IsWon() { return GamePlay::Instance->winStarted || GamePlay::GameStatus() == GameState::Win; }

/// Ends the window's own hold on the level, and no other.
void LetPlayGoOn() {
  // A win, a loss or any other status set meanwhile is left alone.
  if (GamePlay::GameStatus() == GameState::GameTutorial) GamePlay::SetGameStatus(GameState::Playing);
}

void ResumeWithClick() {
  PlaySound(sfx::button);
  LetPlayGoOn();
  mainscript::Instance->dropDownTime = Clock().Now() + kRegatherDelay;
}

void ShowIn(Node frame, Node overlay) {
  frame->Show();
  overlay->Show();
}

Node SwapHand() { return Require("CanvasMoves/Hand"); }

}  // namespace

Ref<GameTutorial> GameTutorial::OfLevel() { return InCanvas("GameTutorial")->Get<GameTutorial>(); }

TutorialSystem GameTutorial::FindTutorial(TutorialName type) const {
  const auto last = std::find_if(TutorialObject.rbegin(), TutorialObject.rend(),
                                 [type](const TutorialSystem& entry) { return entry.type == type; });
  return last == TutorialObject.rend() ? TutorialSystem{} : *last;
}

Node& GameTutorial::OverlayOf(TutorialName type) {
  // Callers pass popup and goal hint types only: the arrow and the mask types come before
  // TARGET_REACH_FISH and would make at() throw.
  return IsPopup(type) ? PopupTutorial.at(Distance(POPUP_BALL_THROWING, type))
                       : TargetTutorial.at(Distance(TARGET_REACH_FISH, type));
}

void GameTutorial::OnEnable() {
  openedAt_ = Clock().Now();
  HideOverlays();
  if (IsWon()) return ShowUnlockedBooster();
  ShowWhatIsDue();
}

void GameTutorial::HideOverlays() {
  for (const Node frame : {Popup, Mask, Anim, Target}) {
    // The overlays are hidden along with their frame, or an old one would come back when the frame
    // is shown for another.
    for (const Node overlay : frame->Children()) overlay->Hide();
    frame->Hide();
  }
}

void GameTutorial::ShowWhatIsDue() {
  // Stands before the playing check, so this hint can appear in other game states too.
  if (Prefs().GetInt(key::kFiveBallTutorial) == 0 && !InRewardGame() && IsShownInCanvas("5BallsBoost"))
    ShowIn(Mask, MaskTutorial[1]);
  if (!GamePlay::IsPlaying()) return;
  if (activeTutorial.type == ANIM_AIM_ARROW && step == 0) ShowIn(Anim, AnimTutorial[0]);
  if (activeTutorial.type == MASK_CHANGE_BALL) ShowSwapMask();
}

void GameTutorial::ShowSwapMask() {
  // The exchange runs only while the stored step is 0, and it lets the mask appear once per window
  // object, even if the stored step has not moved by the next opening.
  if (Prefs().GetInt(key::kChangeBall) != kSwapUntaught || std::exchange(swapTaught_, true)) return;
  ShowIn(Mask, MaskTutorial[0]);
  SwapHand()->Show();
  GamePlay::SetGameStatus(GameState::GameTutorial);
  mainscript::Instance->SetIsReadyToThrow(true);
}

void GameTutorial::ShowUnlockedBooster() {
  if (!FollowsWin(activeTutorial.type)) return;
  if (activeTutorial.type == POPUP_COLORBALL_OPEN) {
    // The window then stays empty: Update closes it, and OnDisable still goes on to the banner,
    // without "NewBoost".
    if (Prefs().GetInt(key::kChangeBall) == kColorBallSeen) return;
    // Only closing the window turns this 2 into 3, so a popup cut short by the app's end can be
    // shown again.
    Prefs().SetInt(key::kChangeBall, kColorBallShown);
  }
  boosterUnlocked_ = true;
  PlaySound(sfx::gift);
  PopupOpen();
}

void GameTutorial::PopupOpen() { ShowIn(Popup, OverlayOf(activeTutorial.type)); }
void GameTutorial::TargetOpen() { ShowIn(Target, OverlayOf(activeTutorial.type)); }

void GameTutorial::Start() {
  if (!IsWon() && !InRewardGame() && GamePlay::GameStatus() != GameState::GameOver) ShowLevelLesson();
}

void GameTutorial::ShowLevelLesson() {
  // Takes the first active entry for this level. The booster types are skipped here because they
  // belong to the win.
  const auto lesson = std::ranges::find_if(TutorialObject, [](const TutorialSystem& entry) {
    return entry.IsFor(mainscript::Instance->currentLevel) && !FollowsWin(entry.type);
  });
  if (lesson == TutorialObject.end()) return;
  // The arrow and the swap mask have no branch below: they appear through ShowWhatIsDue at a later
  // opening, which reads this field.
  activeTutorial = *lesson;
  if (lesson->type == ANIM_AIM_ARROW) step = 0;
  if (IsPopup(lesson->type)) {
    GamePlay::SetGameStatus(GameState::GameTutorial);
    PopupOpen();
  } else if (IsGoalHint(lesson->type)) {
    TargetOpen();
    Run(TargetClose());
  }
}

Task GameTutorial::TargetClose() {
  // Play resumes first, so the hint stands over a running level for its 3 seconds. Once Target is
  // hidden, Update finds the window empty and closes it.
  ResumeWithClick();
  co_await Seconds{kGoalHintSeconds};
  Target->Hide();
}

bool GameTutorial::HoldsPlay() const { return Popup->IsActive() || MaskTutorial[0]->IsShown(); }

bool GameTutorial::IsEmpty() const {
  return !Popup->IsActive() && !Mask->IsActive() && !Target->IsActive() && !AnimTutorial[0]->IsShown();
}

void GameTutorial::Update() {
  if (HoldsPlay() || Clock().Now() - openedAt_ < kEmptySeconds) return;
  if (IsEmpty()) return CloseTutorial();
  // The goal help hands the level to this window also while a hint that holds nothing is showing.
  LetPlayGoOn();
}

void GameTutorial::ChangeGameStatus() {
  // Has to be read before CloseTutorial hides the arrow. With step at 1 the arrow is not shown on
  // the next opening.
  if (AnimTutorial[0]->IsShown()) step = 1;
  ResumeWithClick();
  CloseTutorial();
}

void GameTutorial::OnDisable() {
  if (Self()->IsActive()) return;  // The scene is ending.
  // The hand lies under "CanvasMoves", out of HideOverlays' reach, and the mask's state must be
  // read before HideOverlays clears it.
  if (MaskTutorial[0]->IsActive()) SwapHand()->Hide();
  HideOverlays();
  if (!IsWon() || !FollowsWin(activeTutorial.type)) return LetPlayGoOn();

  if (activeTutorial.type == POPUP_COLORBALL_OPEN) Prefs().SetInt(key::kChangeBall, kColorBallSeen);
  // Cleared so that closing the window again does not repeat the banner and the popups.
  activeTutorial = {};
  InCanvas("LevelCleared")->Show();
  After(kBannerSeconds, &GameTutorial::OpenMenuComplete);
}

void GameTutorial::OpenMenuComplete() {
  InCanvas("LevelCleared")->Hide();
  // Queued ahead of "MenuComplete", and the flag is cleared in the same step so the new booster is
  // announced once.
  if (std::exchange(boosterUnlocked_, false)) QueuePopup("NewBoost", WaitTurn);
  QueuePopup("MenuComplete", WaitTurn);
}

}  // namespace glimtor
