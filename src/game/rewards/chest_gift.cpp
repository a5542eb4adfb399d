/*
 * Shows a chest, opens it and pays out its gift. OpenChestGift stores the gift and records it as
 * owed, openChest plays the opening, OfferClaims brings up the buttons and Claim pays. The stored
 * gift and its source carry over from step to step.
 */
#include "game/rewards/chest_gift.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/common/sounds.h"
#include "game/flyin/in_out_manager.h"
#include "game/flyin/owed_rewards.h"
#include "game/online/fire_events.h"
#include "game/progress/level_unlock_manager.h"
#include "game/rewards/reward_pool.h"
#include "game/store/rewarded_video.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

constexpr std::string_view kClaimButton = "ClaimGroup/Button_claim";
/// How long the offer to double stands alone.
constexpr float kOfferSeconds = 1;

Goods GoodsIn(const Gift& gift) {
  // The gift code turns into seconds of unlimited lives just where chests pay for it; otherwise
  // that part is 0.
  return {.coins = gift.coins,
          .unlimitedSeconds = IsPaidByChests(gift.giftCode) ? SecondsOfGiftCode(gift.giftCode) : 0,
          .colorBalls = gift.colorBalls,
          .fireBalls = gift.fireBalls};
}

void SetOpened(Node chest, bool opened) {
  chest->Children()[0]->SetActive(!opened);
  chest->Children()[1]->SetActive(opened);
}

}  // namespace

void ChestGift::HandOut(GiftSource source) {
  // The screen is prepared before it is queued, since OnEnable looks at the button that
  // OpenChestGift shows.
  InCanvas("Claimscreen")->Get<ChestGift>()->OpenChestGift(RewardPool::generateReward(), source);
  QueuePopup("Claimscreen", DontWait);
}

void ChestGift::OnEnable() {
  if (!Instance) Instance = this;
  // Clears what an earlier doubled claim left set; otherwise Claim would not close the popup.
  InOutManager::instance->rewardedClaim = false;
  ShowBackdrop(true);
  PlaySound(sfx::boxPopupOpen);
  // Another popup has come in between, and has cut the opening short.
  if (!Self()->Child("Button")->IsActive()) Run(OfferClaims());
}

void ChestGift::OpenChestGift(const Gift& contents, GiftSource chestNo) {
  gift = contents;
  chestNoGeneric = chestNo;
  Owe(GoodsIn(gift));
  HideChestsAndClaims();
  for (const Node item : reward1) item->Hide();
  // A source without a chest of its own gives an empty node, and the screen opens with the button
  // alone.
  if (const Node chest = ChestOf(chestNo)) {
    SetOpened(chest, false);
    chest->Show();
  }
  Self()->Child("Button")->Show();
}

// The first two cases are crossed because those fields hold each other's chest; straightening them
// here alone would show the wrong one.
Node ChestGift::ChestOf(GiftSource source) const {
  switch (source) {
    case GiftSource::kStarBank:
      return levelBoxChest;
    case GiftSource::kLevelBox:
      return starBankChest;
    case GiftSource::kLuckyWheel:
      return luckySpinChest;
    default:
      return {};
  }
}

void ChestGift::HideChestsAndClaims() {
  // An OfferClaims still waiting would otherwise bring the buttons back after they are hidden.
  StopTasks();
  for (const Node object :
       {starBankChest, levelBoxChest, luckySpinChest, rewardedVideo, Self()->Child(kClaimButton)}) {
    object->Hide();
  }
}

void ChestGift::ShowBackdrop(bool shown) {
  Self()->Get<Image>()->SetEnabled(shown);
  Self()->Children().front()->SetActive(shown);
}

void ChestGift::openChest() {
  Self()->Child("Button")->Hide();
  if (const Node chest = ChestOf(chestNoGeneric)) {
    if (chest != luckySpinChest) PlaySound(sfx::boxCover);
    SetOpened(chest, true);
  }
  PlaySound(sfx::button);
  Self()->Get<Animator>()->Play("Open");
  const Ref<InOutManager> flyIn = InOutManager::instance;
  // The reveal runs on InOutManager, so the StopTasks of this screen does not reach it.
  reveal_ = flyIn->Run(flyIn->ChestOpen(gift.coins, gift.giftCode, gift.fireBalls, gift.colorBalls));
  Run(OfferClaims());
}

Task ChestGift::OfferClaims() {
  // Waits on the stored handle, so an offer restarted by OnEnable joins the reveal under way and
  // does not play it again.
  co_await reveal_;
  rewardedVideo->SetActive(IsVideoReady());
  // With a video ready, the claim button comes a second later; without one it shows at once.
  if (rewardedVideo->IsActive()) co_await Seconds{kOfferSeconds};
  Self()->Child(kClaimButton)->Show();
}

void ChestGift::Claim() {
  HideChestsAndClaims();
  PlaySound(sfx::button);
  PayOwed(GoodsIn(gift));
  const Ref<InOutManager> flyIn = InOutManager::instance;
  flyIn->startAnimation(gift.coins, gift.giftCode, gift.fireBalls, gift.colorBalls);
  // After a doubled claim the popup stays open here, since DoubleClaim has set the flag
  // beforehand.
  if (!flyIn->rewardedClaim) ClosePopup(Self());
}

void ChestGift::WatchDoubleVideo() { ShowRewardedVideo(Award::kDoubleGift); }

void ChestGift::DoubleClaim() {
  // The second gift goes on record before anything is shown or paid.
  Owe(GoodsIn(gift));
  ShowBackdrop(false);
  InOutManager::instance->rewardedClaim = true;
  Claim();
}

void ChestGift::ChestEvents() {
  // A gift without coins reports nothing, and coins from the lucky wheel match neither source
  // below.
  if (gift.coins <= 0) return;
  if (chestNoGeneric == GiftSource::kLevelBox) {
    FireEvents::AnalyticsEarnGems("Source_LevelBox", Prefs().GetInt(key::kOpenLevel), gift.coins);
  } else if (chestNoGeneric == GiftSource::kStarBank) {
    FireEvents::AnalyticsEarnGems("Source_StarBank", HighestLevelWon(), gift.coins);
  }
}

void ChestGift::OpenMenuPlay() {
  if (!IsShownInCanvas("MenuPlay")) OfferNextLevel();
}

}  // namespace glimtor
