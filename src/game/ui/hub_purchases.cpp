// Lives and boosters for coins, and the buttons that open the shops.

#include <algorithm>

#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/flyin/owed_rewards.h"
#include "game/level/boost_icon.h"
#include "game/online/fire_events.h"
#include "game/progress/init_script.h"
#include "game/progress/unlimited_lives.h"
#include "game/ui/animation_manager.h"
#include "game/ui/booster_buttons.h"

namespace glimtor {
namespace {

constexpr int kFullLives = InitScript::CapOfLife;
constexpr int kSmallLifePack = InitScript::BuyLife;
constexpr int kUnlimitedSeconds = 6 * 3600;

struct LifeOffer {
  std::string_view button;
  std::string_view priceLabel;
  int hearts;  // None for the unlimited period.
  const char* sink;
};

constexpr LifeOffer kLifeOffers[] = {{"BuyLife", "star-price/Price", kSmallLifePack, "Sink_Lives2"},
                                     {"BuyLife1", "star-price2/Price", kFullLives, "Sink_Lives5"},
                                     {"BuyLife2", "Price", 0, "Sink_Lives_Infinite6hr"}};

Node Heart(int number) { return InCanvas(fmt::format("HeartIcon{}", number)); }

/// A pack's last heart is still on its way.
bool AreLivesArriving() { return Heart(kSmallLifePack)->IsActive() || Heart(kFullLives)->IsActive(); }

void DeliverLives(const LifeOffer& offer) {
  if (offer.hearts == 0) {
    InCanvas("HeartIconUnlimited")->Show();
    GrantUnlimitedSeconds(kUnlimitedSeconds);
    return;
  }
  OweLives(offer.hearts);
  for (int i = 1; i <= offer.hearts; ++i) Heart(i)->Show();
}

/// Ticks a colour or fire ball's icon on the popup that offers boosters for the next level.
void MarkBooster(Node popup, BoostType type) {
  if (type != BoostType::ColorBallBoost && type != BoostType::FireBallBoost) return;
  const Ref<BoostIcon> icon = popup->Child("Image/Boosters")->Child(NameOf(type))->Get<BoostIcon>();
  (type == BoostType::ColorBallBoost ? icon->checkColorBall : icon->checkFireBall) = true;
}

/// The item that a booster for the next level is reported as; null when it is not reported.
const char* BoosterSink(BoostType type) {
  switch (type) {
    case BoostType::ColorBallBoost:
      return OnAnyMap() ? "Sink_Booster_Colorball1" : nullptr;
    case BoostType::FireBallBoost:
      return OnAnyMap() ? "Sink_Booster_Fireball1" : nullptr;
    case BoostType::AimBoost:
      return "Sink_Booster_Aim";
    case BoostType::ExtraSwitchBallsBoost:
      return "Sink_Booster_Tripple";
    default:
      return nullptr;
  }
}

/// The popup on which boosters are being chosen, even while a shop lies over it; empty in a running level.
Node BoosterChoice() {
  if (OnAnyMap()) return InCanvas("MenuPlay");
  const Node retry = FindInCanvas("MenuGameoverSelectBooster");
  return retry && (retry->IsActive() || WindowsManager::Instance->CheckGameobjectOnList(retry)) ? retry
                                                                                                : nullptr;
}

}  // namespace

void AnimationManager::BuyLife(Node button) {
  const auto offer = std::ranges::find(kLifeOffers, button->Name(), &LifeOffer::button);
  const int lives = InitScript::Lifes;
  if (offer == std::end(kLifeOffers) || lives > kFullLives) return;
  if (offer->hearts > 0 && (lives == kFullLives || AreLivesArriving())) return;

  PlaySound(sfx::button);
  const int price = std::stoi(button->Child(offer->priceLabel)->Get<Text>()->Value());
  if (InitScript::Gems < price) {
    if (offer->hearts == kFullLives) return InCanvas("GemsShop")->Show();
    return QueuePopup("GemsShop", DontWait);
  }
  InitScript::Instance->SpendGems(price);
  DeliverLives(*offer);
  if (lives < kFullLives) FireEvents::AnalyticsSpendGems(offer->sink, price);
  CloseMenu();
}

void AnimationManager::HeartAnim2Life() { Heart(1)->Hide(); }

void AnimationManager::HeartAnim2LifeEnd() {
  Heart(kSmallLifePack)->Hide();
  UnqueuePopup("LiveShop");
  ForgetOwedLives(kSmallLifePack);
  InitScript::Instance->RestoreLifes();
}

void AnimationManager::HeartAnim5Life() {
  for (int i = 1; i < kFullLives; ++i) Heart(i)->Hide();
}

void AnimationManager::HeartAnim5LifeEnd() {
  Heart(kFullLives)->Hide();
  UnqueuePopup("LiveShop");
  ForgetOwedLives(kFullLives);
  InitScript::Instance->Restore5Lifes();
}

void AnimationManager::HeartAnimUnlimitedLifeEnd() {
  InCanvas("HeartIconUnlimited")->Hide();
  UnqueuePopup("LiveShop");
}

void AnimationManager::BuyLifeShop() {
  PlaySound(sfx::button);
  if (InitScript::Lifes < InitScript::CapOfLife) QueuePopup("LiveShop", DontWait);
}

void AnimationManager::BuyLifeShop_button() {
  if (IsMapBusy()) return;
  PlaySound(sfx::button);
  if (IsShownInCanvas("BoostShopSingle")) UnqueuePopup("BoostShopSingle");
  QueuePopup("LiveShop", DontWait);
}

void AnimationManager::BuyBoost(BoostType type, int price, int count) {
  PlaySound(sfx::button);
  if (InitScript::Gems < price) return QueuePopup("GemsShop", DontWait);
  const Node choice = BoosterChoice();
  if (choice) {
    MarkBooster(choice, type);
    if (const char* sink = BoosterSink(type)) FireEvents::AnalyticsSpendGems(sink, price);
  }
  InitScript::Instance->BuyBoost(type, price, count);
  // A reward level sells it from its button's shop, and uses it as the first press would have.
  if (InRewardGame() && InGameScene() && !choice) LoadBooster(type);
  CloseMenu();
}

void AnimationManager::StarterBestOpen() {
  QueuePopup(Prefs().GetInt(key::kBuyer) != 0 ? "BestDeal" : "StarterPack", DontWait);
}

void AnimationManager::TiredOpen() {
  PlaySound(sfx::button);
  QueuePopup("RemoveAdsShop", DontWait);
}

}  // namespace glimtor
