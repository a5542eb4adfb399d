/*
 * The popup and its lesson share the saved step `kBoostTutorial`. Opening the popup offers each
 * booster by level and, at a due step, starts the lesson a second later. The lesson moves the step
 * on by one as it appears, and gives the booster when it closes. Its `OnDisable` then hands the
 * icon and buttons back to the popup.
 */
#include "game/level/pre_level_popup.h"

#include "engine/ui/controls.h"
#include "game/common/keys.h"
#include "game/common/sounds.h"
#include "game/level/boost_icon.h"
#include "game/level/boost_variables.h"

namespace glimtor {
namespace {

using namespace boost_lesson;

constexpr int kAimIndex = 1;
constexpr int kThirdBallIndex = 2;
constexpr int kLastLevelWithHand = 10;
constexpr int kHandShowings = 3;
constexpr double kLessonDelay = 1;
constexpr double kLessonSeconds = 6;

int LessonStep() { return Prefs().GetInt(key::kBoostTutorial); }

}  // namespace

void StarScore0::Wake() {
  Prefs().SetInt(key::kLevelStars, 0);
  BoostVariables::resetBoostsGame();
}

void StarScore0::OnEnable() {
  LevelPreview::OnEnable();
  BoostVariables::resetBoostsMap();
  // A lesson whose free booster was never played with runs again.
  if (LessonStep() == kAimShown || LessonStep() == kThirdBallShown) Prefs().AddInt(key::kBoostTutorial, -1);
  // Has to come before the offers, since a lesson that starts there disables the buttons again.
  SetButtonsEnabled(true);
  OfferBooster(kAimIndex, kAimOfferedAfter, kAimDue);
  OfferBooster(kThirdBallIndex, kThirdBallOfferedAfter, kThirdBallDue);
  ShowHandHint();
}

void StarScore0::OnDisable() {
  LevelPreview::OnDisable();
  // If the object itself is still active, it was not the popup that was hidden, and the lesson is
  // left alone.
  if (!Self()->IsActive()) lesson->Hide();
}

void StarScore0::OfferBooster(int index, int offeredAfter, int dueStep) {
  // Strictly greater: with a limit of 5 the aim booster is still locked at level 5 and offered at
  // level 6.
  const bool offered = Prefs().GetInt(key::kLastOpenedLevel) > offeredAfter;
  locksBoosts[index]->SetActive(!offered);
  boosts[index]->SetActive(offered);
  boosts[index]->Get<BoostIcon>()->ShowChosen(false);
  if (offered && LessonStep() == dueStep) Run(StartLesson(boosts[index]));
}

Task StarScore0::StartLesson(Node icon) {
  SetButtonsEnabled(false);
  co_await Seconds{kLessonDelay};
  icon->Hide();
  lesson->Show();
}

void StarScore0::SetButtonsEnabled(bool enabled) {
  for (const Node button : {boosts[kAimIndex], boosts[kThirdBallIndex], Self()->Child("Image/Next")})
    button->Get<Button>()->SetEnabled(enabled);
}

void StarScore0::ShowHandHint() {
  hand->SetActive(Prefs().GetInt(key::kOpenLevel) <= kLastLevelWithHand &&
                  Prefs().GetInt(key::kMenuPlayHandTutorial) < kHandShowings);
}

void BoostTutorial::OnEnable() {
  AimTuto->SetActive(LessonStep() == kAimDue);
  ExtraSwitchTuto->SetActive(LessonStep() == kThirdBallDue);
  // The panels are chosen before this, as the step no longer equals the due one afterwards. From
  // here on the active panel tells which lesson is running.
  Prefs().AddInt(key::kBoostTutorial, 1);
  PlaySound(sfx::magic2);
  Run(CloseInTime());
}

Task BoostTutorial::CloseInTime() {
  co_await Seconds{kLessonSeconds};
  CloseTutorial();
}

Node BoostTutorial::TaughtIcon() const {
  return popup->boosts[AimTuto->IsActive() ? kAimIndex : kThirdBallIndex];
}

void BoostTutorial::CloseTutorial() {
  PlaySound(sfx::gift);
  AimTuto->IsActive() ? buyboost::buyaim() : buyboost::buyswitchball();
  // Hiding triggers `OnDisable`, which restores the popup, so the booster is handed over first.
  Self()->Hide();
}

void BoostTutorial::OnDisable() {
  if (Self()->IsActive()) return;  // The scene is ending.
  const Node icon = TaughtIcon();
  icon->Show();
  // This enables the aim button too, so the line that disables it must follow.
  popup->SetButtonsEnabled(true);
  // The free aim stays chosen until the level is played.
  if (AimTuto->IsActive()) icon->Get<Button>()->SetEnabled(false);
}

}  // namespace glimtor
