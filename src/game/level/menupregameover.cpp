/*
 * Lets the player continue a level that is about to be lost, for free, for gems or through a
 * rewarded video. The offers are chosen anew each time the popup is enabled, from the subscription
 * and the saved preferences. Free and paid continues both end in PlayOn, which leaves the rest to
 * the canvas's hub. The popup can also step aside for another one and queue itself again later.
 */
#include "game/level/menupregameover.h"

#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/field/level_data.h"
#include "game/flyin/in_out_manager.h"
#include "game/level/game_play.h"
#include "game/online/fire_events.h"
#include "game/progress/init_script.h"
#include "game/store/rewarded_video.h"
#include "game/store/subscription_info_holder.h"
#include "game/ui/animation_manager.h"
#include "game/ui/quit_popup.h"

namespace glimtor {
namespace {

using Subscription = SubscriptionInfoHolder;

int FreeContinuesLeft() { return Subscription::isSub ? Subscription::Instance->FreePlayOnCount : 0; }

// While this label shows, a continue is under way, and both buttons ignore further presses.
bool IsContinuing() { return IsShownInCanvas("Text5"); }

}  // namespace

void menupregameover::OnEnable() {
  WatchRewarded = false;
  OfferContinue();
  Self()->Child("Image/Reward")->SetActive(IsVideoReady());
  ShowStakes();
}

void menupregameover::OfferContinue() {
  const int left = FreeContinuesLeft();
  const Node free = Self()->Child("Image/FreePlayOn");
  // Until FreePlayOn stores the key, the first continue is free without a subscription too.
  free->SetActive(left > 0 || Prefs().GetInt(key::kPlayOnFirst) == 0);
  Self()->Child("Image/Buy5Balls")->SetActive(!free->IsActive());
  free->Child("VipBadge")->SetActive(left > 0);
  free->Child("CountText")->SetActive(left > 0);
  const int perDay = Subscription::PlayOnCount;
  // With 3 a day, 3 left reads 1/3 and 1 left reads 3/3; with none left the text is hidden.
  free->Child("CountText")->Get<Text>()->SetText(fmt::format("{}/{}", perDay - left + 1, perDay));
}

void menupregameover::ShowStakes() {
  if (HighestLevelWon() >= Prefs().GetInt(key::kOpenLevel)) return;
  CrownQuit->SetActive(IsCrownAtStake());
  for (const Node goal : {Targets1, Targets2}) goal->SetActive(!IsCrownAtStake());
}

void menupregameover::FreePlayOn() {
  if (IsContinuing()) return;
  PlaySound(sfx::button);
  // The one-time free continue takes nothing from the subscription when that has none left.
  if (FreeContinuesLeft() > 0) Subscription::Instance->DecreaseFreePlayOnCount();
  PlayOn();
  if (Prefs().GetInt(key::kPlayOnFirst) == 0) Prefs().SetInt(key::kPlayOnFirst, 1);
}

void menupregameover::BuyPlayOn() {
  if (IsContinuing()) return;
  // A subscriber's free continues are used up before gems are spent.
  if (FreeContinuesLeft() > 0) return FreePlayOn();
  if (InitScript::Gems < kPrice) return AnimationManager::OfCanvas()->BuyGems();
  PlaySound(sfx::button);
  InitScript::Instance->SpendGems(kPrice);
  FireEvents::AnalyticsSpendGems("Sink_Playon", kPrice);
  PlayOn();
}

// The canvas's hub runs the label, since this popup closes at once.
void menupregameover::PlayOn() {
  const Ref<AnimationManager> hub = AnimationManager::OfCanvas();
  GamePlay::Instance->MenuGameOver = false;
  hub->LifeStarAnim();
  const ModeGame mode = LevelData::mode;
  if (mode == ModeGame::Vertical || mode == ModeGame::Rounded || mode == ModeGame::Animals) {
    hub->LumoBabyRandomIdle();
  }
  hub->Run(InOutManager::instance->boosterBuy("+5"));
}

void menupregameover::ShowRewarded() {
  // If no video starts, the button stays and WatchRewarded is not set.
  if (!ShowRewardedVideo(Award::kPlayOnCoin)) return;
  Self()->Child("Image/Reward")->Hide();
  WatchRewarded = true;
}

void menupregameover::Popup() {
  PlaySound(sfx::button);
  steppedAside_ = true;
  UnqueuePopup("MenuPreGameOver");
  QueuePopup("LiveReward", DontWait);
}

void menupregameover::ComeBack() {
  // The exchange clears the mark, so one step aside brings one return.
  if (std::exchange(steppedAside_, false)) QueuePopup("MenuPreGameOver", WaitTurn);
}

}  // namespace glimtor
