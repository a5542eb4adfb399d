/*
 * Buys, shows and spends boosts. A purchase pays first, then either marks the boost for one level
 * or writes its stock to the preferences, and ends by copying the stored stock into the counters.
 * Spending works on the same stock and counters during a level, so a change to one side has to fit
 * the other.
 */
#include <algorithm>

#include "game/field/ball.h"
#include "game/field/grid.h"
#include "game/field/level_data.h"
#include "game/flyin/in_out_manager.h"
#include "game/level/boost_icon.h"
#include "game/level/boost_variables.h"
#include "game/level/mainscript.h"
#include "game/progress/init_script.h"
#include "game/ui/booster_buttons.h"

namespace glimtor {
namespace {

int StockOf(BoostType type) { return Prefs().GetInt(NameOf(type)); }

void TakeOneFromStock(BoostType type) { Prefs().SetInt(NameOf(type), std::max(StockOf(type) - 1, 0)); }

void ChooseForOneLevel(BoostType type) {
  (type == BoostType::AimBoost ? BoostVariables::AimBoost : BoostVariables::ExtraSwitchBallsBoost) = true;
  if (const Node icon = Find(NameOf(type))) icon->Get<BoostIcon>()->ShowChosen(true);
}

}  // namespace

void InitScript::BuyBoost(BoostType type, int price, int count) {
  SpendGems(price);
  if (type == BoostType::AimBoost || type == BoostType::ExtraSwitchBallsBoost) {
    ChooseForOneLevel(type);
  } else {
    Prefs().SetInt(NameOf(type), count);
    if (InGameScene()) ShowBoughtBoost(type);
  }
  ReloadBoosts();
}

// The five-ball boost is used up as it is bought: its button goes and one leaves the stock, so a
// count of 1 ends at 0. BuyBoost reloads the counters afterwards and so picks that up. The other
// types only play their animation here.
void InitScript::ShowBoughtBoost(BoostType type) {
  if (type != BoostType::FiveBallsBoost) {
    Run(InOutManager::instance->boosterBuy(type == BoostType::FireBallBoost ? "Fireball" : "Colorball"));
  } else if (StockOf(type) >= 1) {
    Run(InOutManager::instance->boosterBuy("+5"));
    InCanvas("Text5")->Show();
    BoosterButton(type)->Hide();
    TakeOneFromStock(type);
  }
}

void InitScript::ReloadBoosts() {
  FiveBallsBoost = StockOf(BoostType::FiveBallsBoost);
  ColorBallBoost = StockOf(BoostType::ColorBallBoost);
  FireBallBoost = StockOf(BoostType::FireBallBoost);
  if (!InGameScene()) return;

  const Node retry = FindInCanvas("MenuGameoverSelectBooster");
  for (const BoostType type : {BoostType::ColorBallBoost, BoostType::FireBallBoost}) {
    const int stock = StockOf(type);
    ShowBoosterBadge(type);
    if (stock >= 1 && retry && retry->IsShown()) {
      ShowBoosterStock(retry->Child("Image/Boosters")->Child(NameOf(type)), stock);
    }
  }
}

void InitScript::SpendBoost(BoostType type) {
  BoostActivated = type != BoostType::FiveBallsBoost;
  if (!BoostActivated) {
    LevelData::AddShots(kExtraShots);
    TakeOneFromStock(type);
    BoosterButton(type)->Hide();
    return ReloadBoosts();
  }
  mainscript::Instance->boxCatapult->Busy()->Get<ball>()->SetBoost(type);
  // Lowers only the counter in memory. ReloadBoosts would set it back to the stored stock, which
  // this branch leaves alone.
  --(type == BoostType::ColorBallBoost ? ColorBallBoost : FireBallBoost);
  GreyOtherBoosters(type);
}

}  // namespace glimtor
