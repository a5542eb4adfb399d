// The buttons that open the map's features and the cross promotion.

#include <array>

#include "game/common/tags.h"
#include "game/ui/animation_manager.h"

namespace glimtor {
namespace {

bool IsTutorialRunning() { return static_cast<bool>(FindWithTag(tag::kTutorialUI)); }

}  // namespace

void AnimationManager::CrossPromoButton() {
  // The new levels' button works during a tutorial as well; the plain one is blocked until it has
  // ended.
  if (IsNamed("CrossPromoNewLevels") || (IsNamed("CrossPromoButton") && !IsTutorialRunning())) {
    InCanvas("CrossPromo")->Show();
  }
}

void AnimationManager::CrossPromoButtonNew() {
  if (IsNamed("Cross2")) {
    // The window added here is the node's first child, not the node itself.
    WindowsManager::Instance->AddWindow(InCanvas("CrossPromoNew 1")->Children().at(0), DontWait);
  } else if (IsNamed("CrossMenuComplete") || IsNamed("MenuSettings") || IsNamed("NewLevels2") ||
             IsNamed("MenuComplete")) {
    QueuePopup("CrossPromoNew", DontWait);
  }
}

void AnimationManager::ShowRandomPromotion() {
  constexpr std::array kAnimations{"FriendsAnimation", "ZorpletAnimation", "FarmAnimation"};
  const std::string_view chosen = LookRandom().Pick(kAnimations);
  // Compares by content and sets all three, so exactly one animation is on and the one from an
  // earlier showing goes off.
  for (const char* name : kAnimations) Self()->Child("Cross")->Child(name)->SetActive(name == chosen);
}

void AnimationManager::DailyRewardPopup() {
  if (IsTutorialRunning()) return;
  PlaySound(sfx::button);
  // A press while the wheel is up still sounds but queues no second one.
  if (!IsShownInCanvas("LuckyWheelPopUp")) QueuePopup("LuckyWheelPopUp", DontWait);
}

// Has no tutorial check, unlike DailyRewardPopup, which would refuse the press while the
// tutorial's UI is found.
void AnimationManager::DailyRewardPopupTutorial() {
  PlaySound(sfx::button);
  // Queued, so that the popups of the arrival wait behind it.
  QueuePopup("LuckyWheelPopUp", DontWait);
  InCanvas("LuckyWheelTutorial")->Hide();
}

void AnimationManager::OpenCrownGame() {
  PlaySound(sfx::button);
  QueuePopup("CrownPopup", DontWait);
  InCanvas("CrownGameButton/Timer")->Hide();
}

void AnimationManager::OpenRewardGame() {
  PlaySound(sfx::button);
  InCanvas("RewardGame/ArrowPosition")->Hide();
  // Queued with WaitTurn, and MenuPlay is then taken off the queue to make way for it.
  QueuePopup("RewardPopup", WaitTurn);
  UnqueuePopup("MenuPlay");
  InCanvas("RewardGame/time/Timer")->Hide();
}

}  // namespace glimtor
