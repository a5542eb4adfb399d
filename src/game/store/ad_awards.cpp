// What each rewarded video pays.

#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/flyin/in_out_manager.h"
#include "game/flyin/owed_rewards.h"
#include "game/level/game_play.h"
#include "game/level/start_boosts.h"
#include "game/online/fire_events.h"
#include "game/progress/init_script.h"
#include "game/rewards/chest_gift.h"
#include "game/rewards/daily_reward_manager.h"
#include "game/rewards/daily_rewards_interface.h"
#include "game/store/ad_mediation_start.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr float kMapDelay = 1;

/// The names of a payment's attribution event, ad type and source of coins.
struct AwardNames {
  const char* event;
  const char* adType;
  // Null for a payment that isn't in coins; Report then leaves out the event for earned coins.
  const char* source = nullptr;
};

/// By `chestNoGeneric`, from 1.
constexpr AwardNames kDoubledGifts[] = {
    {"award_7_star_bank", "RewardedShowStarBankDoubleCoins", "Source_RewardedVideoStarBank"},
    {"award_7_level_box", "RewardedShowLevelBoxDoubleCoins", "Source_RewardedVideoLevelBox"},
    {"award_7_lucky_wheel", "RewardedShowLuckyWheelDoubleCoins", "Source_RewardedVideoLuckyWheelBig"}};

void Report(const AwardNames& names, int coins = 1) {
  services::Attribution().Track(names.event);
  FireEvents::AnalyticsMonetization(names.adType);
  if (names.source) FireEvents::AnalyticsEarnGems(names.source, Prefs().GetInt(key::kOpenLevel), coins);
}

void PayExitCoin() {
  // A new player's balance is yet to be set, and would wipe the coin out.
  if (Prefs().GetInt(key::kLaunched) == 0) {
    Owe({.coins = 1});
  } else {
    InitScript::Gems += 1;
  }
  // The coin is credited or owed by now, so without a manager only the fly-in is lost.
  if (InOutManager::instance) InOutManager::instance->startAnimation(1, 0, 0, 0);
  Report({"award_1", "RewardedShowAppQuitCoins", "Source_RewardedVideoAppQuit"});
}

// Leaves the balance alone and hands the single coin to the fly-in, so it needs an InOutManager in
// the scene.
void PayCoin(const AwardNames& names) {
  InOutManager::instance->startAnimationReward(1, 0, 0, 0);
  Report(names);
}

void PayDynamite() {
  RewardedBoost::instance->randomInterval();
  // A reward game goes to Playing from whatever state it is in; elsewhere the state becomes
  // GameTutorial, unless the level is being played already.
  if (InRewardGame()) {
    GamePlay::SetGameStatus(GameState::Playing);
  } else if (!GamePlay::IsPlaying()) {
    GamePlay::SetGameStatus(GameState::GameTutorial);
  }
  Report({"award_3", "RewardedShowDynamite"});
}

void PayWheelSpin() {
  Report({"award_4", "RewardedShowLuckyWheelCoins"});
  InCanvas("LuckyWheelPopUp")->FindInChildren<DailyRewardsInterface>()->TurnWheel();
  Prefs().AddInt(key::kCountDaily, 1);
}

void PayLife() {
  InitScript::Instance->AddLife(1);
  InCanvas("HeartIcon1")->Show();
  Report({"award_6", "RewardedShowLiveShopCoins"});
}

void PayGiftAgain() {
  const Node screen = InCanvas("Claimscreen");
  const Ref<ChestGift> gift = screen->Get<ChestGift>();
  // chestNoGeneric counts from 1 and the table from 0: 2 reports the level box, kDoubledGifts[1].
  // A number outside 1 to 3 goes unreported, but its gift is still doubled.
  if (const int source = static_cast<int>(gift->chestNoGeneric);
      source >= 1 && source <= std::ssize(kDoubledGifts)) {
    Report(kDoubledGifts[source - 1], gift->gift.coins);
  }
  gift->DoubleClaim();
  if (const Node claim = screen->FindChild("ClaimGroup/Button_claim")) claim->Hide();
}

void PayCardDoubled() {
  const Ref<DailyRewardManager> cards = Require("DailyRewardManager")->Get<DailyRewardManager>();
  // Copied before DoubleReward runs, so the report tells the card as it was chosen, whatever the
  // doubling does to it.
  const Reward card = cards->chosenReward;
  cards->DoubleReward();
  const char* source = card.type == "Coin" ? "Source_RewardedVideoDailyReward" : nullptr;
  Report({"award_8", "RewardedShowDailyRewardCoins", source}, card.value);
}

}  // namespace

// The award comes from a number kept in the preferences. There is no default case, so a number
// that matches no award pays nothing.
void AdMediationStart::Pay(Award award) {
  switch (award) {
    case Award::kNone:
      return;
    case Award::kExitCoin:
      // The trip begins with a wait, so the coin below is paid before the scene changes.
      Run(GoToMap());
      return PayExitCoin();
    case Award::kShopCoin:
      return PayCoin({"award_2", "RewardedShowShopCoins", "Source_RewardedVideoShop"});
    case Award::kDynamite:
      return PayDynamite();
    case Award::kWheelSpin:
      return PayWheelSpin();
    case Award::kPlayOnCoin:
      return PayCoin({"award_5", "RewardedShowPlayonCoins", "Source_RewardedVideoPlayon"});
    case Award::kLife:
      return PayLife();
    case Award::kDoubleGift:
      return PayGiftAgain();
    case Award::kDoubleCard:
      return PayCardDoubled();
  }
}

Task AdMediationStart::GoToMap() {
  co_await Seconds{kMapDelay};
  // Another scene may have come up during the wait. The check is repeated after the next one too,
  // or the player would be pulled out of that scene.
  if (!InMenuScene()) co_return;
  if (const Node overlay = FindInCanvas("Loading")) overlay->Show();
  // Gives the overlay a frame to appear before the load begins.
  co_await NextFrame{};
  if (!InMenuScene()) co_return;
  Prefs().SetInt(key::kOpenMenuPlay, 1);
  // The ordinary load is the fallback for when no preloaded scene could be activated.
  if (!ActivatePreloadedScene()) LoadScene(scene::kMap);
}

}  // namespace glimtor
