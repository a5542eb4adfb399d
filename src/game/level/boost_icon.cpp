/*
 * Runs the booster buttons, from what they show to what a tap does. Counted boosters keep their
 * stock in Prefs under their type's name and their chosen state in flags on the icon, while the
 * aim and the third ball keep theirs in BoostVariables. A tap goes through BuyBoost, which either
 * buys, takes back or opens a shop. After a change of stock BoostCountText reloads the boosters
 * and redraws the number.
 */
#include "game/level/boost_icon.h"

#include "game/common/sounds.h"
#include "game/level/boost_shop.h"
#include "game/level/boost_variables.h"
#include "game/progress/init_script.h"
#include "game/ui/booster_buttons.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

constexpr int kFiveBallsPrice = 20;
// In a level, a player with fewer coins than this goes straight to the coin shop.
constexpr int kLeastCoinsForColorBall = 10;
constexpr int kLeastCoinsForFireBall = 15;

/// What taking a ball booster back gives, whatever it cost: colour ball and fire ball, in a level and on a
/// map.
constexpr std::pair kRefundsInLevel{14, 15};
constexpr std::pair kRefundsOnMap{20, 10};

int RefundOf(BoostType type) {
  const auto& [colorBall, fireBall] = InGameScene() ? kRefundsInLevel : kRefundsOnMap;
  return type == BoostType::ColorBallBoost ? colorBall : fireBall;
}

// Relies on the order of the enum: a counted type has to stand before AimBoost.
bool IsCounted(BoostType type) { return type < BoostType::AimBoost; }
int StockOf(BoostType type) { return Prefs().GetInt(NameOf(type)); }
Ref<BoostShopMap> Shop() { return InCanvas("BoostShopSingle")->Get<BoostShopMap>(); }

bool IsTooPoorFor(BoostType type) {
  // On the map nobody is too poor, so the booster shop opens there at any balance. In a level, 14
  // coins send a fire ball buyer to the coin shop, and 15 do not.
  if (!InGameScene() || !IsCounted(type)) return false;
  return InitScript::Gems <
         (type == BoostType::ColorBallBoost ? kLeastCoinsForColorBall : kLeastCoinsForFireBall);
}

// True on the map while the tutorial is at the step that shows this very booster.
bool IsFreeLesson(BoostType type) {
  const int lesson = type == BoostType::AimBoost ? boost_lesson::kAimShown : boost_lesson::kThirdBallShown;
  return !InGameScene() && Prefs().GetInt(key::kBoostTutorial) == lesson;
}

}  // namespace

void BoostIcon::Start() { BoostCountText(); }

void BoostIcon::OnEnable() {
  if (IsCounted(type)) {
    ShowIconStock(Self(), type, StockOf(type));
  } else {
    ShowChosen(IsChosen());
  }
}

void BoostIcon::BuyBoost() {
  PlaySound(sfx::button);
  if (type == BoostType::FiveBallsBoost) return BuyFiveBalls();
  // Tested before the balance, so that a player without coins can still take a booster back.
  if (IsChosen()) return UnCheck();
  if (IsTooPoorFor(type)) return QueuePopup("GemsShop", DontWait);
  OpenBoostShop(type);
}

bool BoostIcon::IsChosen() const {
  return IsCounted(type) ? checkColorBall || checkFireBall : BoostVariables::IsChosen(type);
}

void BoostIcon::BuyFiveBalls() {
  // Checked before spending; the coins go first, then the stock rises, and Check redraws it.
  if (InitScript::Gems < kFiveBallsPrice) return QueuePopup("GemsShop", DontWait);
  InitScript::Instance->SpendGems(kFiveBallsPrice);
  Prefs().AddInt(key::kFiveBallsBoost, 1);
  Check();
}

void BoostIcon::Check() {
  check = true;
  BoostCountText();
}

void BoostIcon::UnCheck() {
  if (IsCounted(type)) return ReturnToShop();
  // The booster of the running lesson stays chosen, tick and all.
  if (IsFreeLesson(type)) return;
  ShowChosen(false);
  // Only the look has changed so far; the reset drops the choice and decides on the refund.
  type == BoostType::AimBoost ? BoostVariables::resetAim() : BoostVariables::resetChange();
}

void BoostIcon::ReturnToShop() {
  // Has to be read before the flags are cleared below. One piece goes back for one refund, and
  // with an empty stock nothing is paid, though the choice is still dropped.
  if (IsChosen() && StockOf(type) > 0) {
    Prefs().AddInt(NameOf(type), -1);
    InitScript::Instance->AddGems(RefundOf(type));
  }
  checkColorBall = checkFireBall = false;
  BoostCountText();
}

void BoostIcon::OpenBoostShop(BoostType boostType) { Shop()->SetBoost(boostType); }

void BoostIcon::BoostCountText() {
  InitScript::Instance->ReloadBoosts();
  if (IsCounted(type)) ShowIconStock(Self(), type, StockOf(type));
}

void BoostIcon::ShowChosen(bool chosen) {
  const bool isAim = type == BoostType::AimBoost;
  (isAim ? checkaim : checkswitch)->SetActive(chosen);
  (isAim ? selectedAim : selectedSwap)->SetActive(chosen);
}

void buyboost::buyaim() { BoostVariables::GiveFree(BoostType::AimBoost); }

void buyboost::buyswitchball() { BoostVariables::GiveFree(BoostType::ExtraSwitchBallsBoost); }

}  // namespace glimtor
