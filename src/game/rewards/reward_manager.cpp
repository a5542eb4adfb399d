#include "game/rewards/reward_manager.h"

#include "engine/host/input.h"
#include "game/common/keys.h"
#include "game/flyin/in_out_manager.h"
#include "game/rewards/reward_game.h"
#include "game/ui/escape.h"
#include "game/ui/universal_carrier.h"

namespace glimtor {
namespace {

constexpr float kLevelDelay = 1.5f;

}  // namespace

void RewardManager::Update() {
  if (!Input().EscapePressed() || IsLoading()) return;
  Input().ConsumeEscape();
  const Node popup = FrontPopup();
  if (!popup) return;
  // Only the coin shop and the booster shop make way for what they covered; the rest are put away as they
  // stand, the gift among them, which comes back with the next visit.
  if (IsShownInCanvas("GemsShop")) {
    UnqueuePopup("GemsShop");
  } else if (IsShownInCanvas("BoostShopSingle")) {
    UnqueuePopup("BoostShopSingle");
  } else {
    popup->Hide();
  }
}

void RewardManager::Play() {
  if (IsLoading()) return;
  if (Prefs().GetInt(key::kStar5) == 0) Prefs().SetInt(key::kStar5, 1);
  PlaySound(sfx::button);
  InCanvas("Gems")->Hide();
  Prefs().SetInt(key::kLevelStarsEnd, 0);
  startGotoGameCoroutine();
}

void RewardManager::startGotoGameCoroutine() {
  // On the canvas, so that a popup that opens over this one cannot strand the player behind the overlay.
  const Ref<RewardManager> hub = Require("Canvas")->Get<RewardManager>();
  hub->Run(hub->GotoGame());
}

Task RewardManager::GotoGame() {
  UniversalCarrier::BeginJourney(scene::kGame);
  co_await Seconds{kLevelDelay};
  LoadScene(scene::kGame);
}

void RewardManager::getRewardGameGifts() {
  PlaySound(sfx::button);
  if (std::exchange(buttonPress, true)) return;
  const std::optional<Gift> gift = ClaimRewardGame();
  if (!gift) return GotoMap();
  const Ref<InOutManager> flyIn = InOutManager::instance;
  flyIn->Run(flyIn->rewardedGameWin(gift->coins, gift->giftCode, gift->fireBalls, gift->colorBalls));
}

void RewardManager::GotoMap() {
  InCanvas("RewardMenuGift/Image/Confetti")->Hide();
  Prefs().SetInt(key::kRewardLevels, 0);
  if (std::exchange(onceClick, true)) return;
  UniversalCarrier::BeginJourney(scene::kMap);
  Prefs().SetInt(key::kOpenMenuPlay, 1);
  LoadSceneInBackground(scene::kMap);
}

void RewardManager::BackButton() {
  PlaySound(sfx::button);
  GotoMap();
}

void RewardManager::Quit() {
  PlaySound(sfx::button);
  Prefs().SetInt(key::kRewardLevels, 0);
  LoadScene(scene::kMap);
}

void RewardManager::CloseMenu() {
  PlaySound(sfx::close);
  ReturnToOpener();
  FinishClosing();
}

void RewardManager::Info() {
  PopupHub::Info();
  UnqueuePopup("MenuSettings");
}

}  // namespace glimtor
