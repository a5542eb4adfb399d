/*
 * Runs the goal popup from its showing until the level is handed over. Enabling it loads the goal
 * and starts `BoostControl`, which plays the booster intros, shows the goal or a video offer, and
 * closes by itself after four seconds. A tap closes it sooner, and both ways end in `StartLevel`.
 * They share `isClosed`: whichever comes first sets it, and the other sees it and stops, so that
 * one showing does not start the level twice.
 */
#include "game/ui/pre_tutorial.h"

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/common/sounds.h"
#include "game/field/creator_ball.h"
#include "game/field/object_pooling.h"
#include "game/level/boost_variables.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "game/level/start_boosts.h"
#include "game/store/rewarded_video.h"
#include "game/store/subscription_info_holder.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

constexpr double kIntroSeconds = 1.9;
constexpr double kGoalSeconds = 4;
constexpr int kFirstLevelWithOffer = 2;
constexpr int kSwapLessonLevel = 4;

bool HasEnded() {
  const GameState status = GamePlay::GameStatus();
  return status == GameState::GameOver || status == GameState::Win;
}

/// Hands the level over to the tutorials; a level that has ended is left alone.
void HandOver(Node popup) {
  // Closed first, so the popup goes away even when the level has ended and its status must stay.
  glimtor::ClosePopup(popup);
  if (HasEnded()) return;
  // Has to be read before the status is overwritten on the next line.
  const bool wasPlaying = GamePlay::IsPlaying();
  GamePlay::SetGameStatus(GameState::GameTutorial);
  // From play the level opens no tutorial window of its own, and the window is what hands play back.
  if (wasPlaying) InCanvas("GameTutorial")->Show();
}

void MenuPlayBoosters(Node popup) {
  if (GamePlay::IsPlaying() || HasEnded()) return;
  if (InRewardGame()) return GamePlay::SetGameStatus(GameState::Playing);
  HandOver(popup);
}

void WakeKittenInBox() {
  const Node kitten = creatorBall::Instance->lumoBabyBox->Child("BoxFront/LumoBaby");
  kitten->Show();
  kitten->FindInChildren<ObjectPoolingElement>()->StartIdling();
}

}  // namespace

Ref<PreTutorial> PreTutorial::OfLevel() { return InCanvas("PreTutorial")->Get<PreTutorial>(); }

void PreTutorial::OnEnable() {
  rewardButton = false;
  // Hides what an earlier showing left active, but also sets `isClosed`. `SetOpen(true)` must
  // follow, or `BoostControl` would stop before showing the goal.
  CloseAllChilds();
  SetOpen(true);
  LoadLevel();
  Run(BoostControl());
}

void PreTutorial::OnDisable() {
  // The intro hangs under the canvas, not under this popup, so hiding the popup does not take it
  // away.
  if (intro_) intro_->Destroy();
}

void PreTutorial::SetOpen(bool open) {
  isClosed = !open;
  Self()->Get<Image>()->SetEnabled(open);
  Self()->Get<Button>()->SetEnabled(open);
  closeButton->SetActive(open);
}

void PreTutorial::CloseAllChilds() {
  SetOpen(false);
  for (const Node child : Self()->Children()) child->Hide();
}

void PreTutorial::LoadLevel() {
  // A chosen level below 1 counts as level 1.
  const int level = mainscript::Instance->currentLevel = std::max(ChosenLevel(), 1);
  const LevelGoal goal = ReadLevelGoal(level);
  modeNumber = goal.modeNumber;
  TargetIconDescription(goal);
}

void PreTutorial::TargetIconDescription(const LevelGoal& goal) {
  for (const GoalDisplay& display : goals) display.Show(goal);
  // `presentsGiven_` is set once `StartLevel` has run, so a later showing of the popup does not
  // wake the kitten again.
  if (!presentsGiven_ && modeNumber <= static_cast<int>(ModeGame::Rounded)) WakeKittenInBox();
}

// With both boosts set, the goal appears after 2 × 1.9 = 3.8 s and closes at about 7.8 s, unless a
// tap comes first. A tap during the first intro also skips the second.
Task PreTutorial::BoostControl() {
  if (BoostVariables::AimBoost) co_await AimBoostActive();
  if (BoostVariables::ExtraSwitchBallsBoost && !isClosed) co_await ExtraSwitchBoostActive();
  if (isClosed) co_return;
  PreTutorialOpen();
  co_await PreTutorialClose();
}

Task PreTutorial::PreTutorialClose() {
  co_await Seconds{kGoalSeconds};
  if (isClosed) co_return;
  if (!GamePlay::IsPlaying() && !InRewardGame()) rewardButton ? LogError("state tutorial") : Log("Returned");
  CloseAllChilds();
  if (intro_) intro_->Destroy();
  Run(StartLevel(false));
}

Task PreTutorial::Introduce(std::string_view booster) {
  intro_ = Instantiate(booster, {.parent = Require("Canvas")});
  co_await Seconds{kIntroSeconds};
  // A tap or `OnDisable` may have removed the intro during the wait.
  if (intro_) intro_->Destroy();
}

bool PreTutorial::MayOffer() const {
  const int level = Prefs().GetInt(key::kOpenLevel);
  // With a video ready and its button active, open levels 2 and 3 get the offer, while level 4
  // gets it only once `kChangeBall` is no longer 0.
  const bool teachesSwap = level == kSwapLessonLevel && Prefs().GetInt(key::kChangeBall) == 0;
  return level >= kFirstLevelWithOffer && !teachesSwap && offer->Child("RewardVideo")->IsActive() &&
         IsVideoReady();
}

void PreTutorial::PreTutorialOpen() {
  const Node drawn = Random().Pick(adsTutorial);
  const bool offers = MayOffer();
  // Without an offer all three panels are hidden, whichever was drawn, and `Target` shows instead.
  for (const Node panel : adsTutorial) panel->SetActive(offers && panel == drawn);
  offer->SetActive(offers);
  Target->SetActive(!offers);
  helpButton->SetActive(presentsGiven_);
  PlaySound(sfx::meow);
}

void PreTutorial::ClosePopup() {
  if (isClosed) return;
  CloseAllChilds();
  if (intro_) intro_->Destroy();
  Run(StartLevel(true));
}

Task PreTutorial::StartLevel(bool tapped) {
  presentsGiven_ = true;
  // On the main map a level already in play is left alone, unless the player tapped the popup away.
  const bool inPlay = GamePlay::IsPlaying() && !InRewardGame();
  const auto subscription = SubscriptionInfoHolder::Instance;
  if (!inPlay && subscription && subscription->isSub) co_await subscription->Run(subscription->GivePlusOne());
  if (InRewardGame()) {
    // `inPlay` was taken before the wait for the extra shot, so a status change during that wait
    // does not alter this choice.
    if (!HasEnded()) GamePlay::SetGameStatus(GameState::Playing);
  } else if (tapped || !inPlay) {
    HandOver(Self());
  }
  GiveCrownBoost();
  MenuPlayBoosters(Self());
  // `HandOver` closes the popup on its own path; this call also covers the reward game and a level
  // left in play.
  glimtor::ClosePopup(Self());
}

void PreTutorial::GiveCrownBoost() {
  const Node balls = creatorBall::Instance->Meshes;
  // Crown numbers 2, 3 and 4 each start one booster, and any other number starts none.
  switch (Prefs().GetInt(key::kCrownNumber)) {
    case 2:
      return balls->Get<CrownBoostDynamite>()->randomInterval();
    case 3:
      return balls->Get<CrownBoostExtraBall>()->randomInterval();
    case 4:
      return balls->Get<CrownBoostAim>()->randomInterval();
  }
}

void PreTutorial::Stop() {
  PlaySound(sfx::button);
  GamePlay::SetGameStatus(GameState::Tutorial);
  // The qualified name means the window function; the member `ClosePopup` would start the level
  // instead.
  glimtor::ClosePopup(Self());
}

void PreTutorial::ChangeGameStatusRewarded() {
  PlaySound(sfx::button);
  ClosePopup();
}

}  // namespace glimtor
