#pragma once

#include "game/common/boost_type.h"
#include "game/common/common.h"

namespace glimtor {

/// Sits on every booster button. A counted one has the children "Count" (its stock) and "Image" (a plus).
class BoostIcon final : public Behaviour {
 public:
  explicit BoostIcon(BoostType type) : type(type) {}

  /// In a popup: buys the booster, or takes a chosen one back.
  void BuyBoost();
  void Check();
  void UnCheck();
  void OpenBoostShop(BoostType boostType);
  void BoostCountText();
  /// Shows or hides the tick and the highlight of the aim or third-ball icon.
  void ShowChosen(bool chosen);

  const BoostType type;
  bool check = false;
  bool checkFireBall = false;
  bool checkColorBall = false;
  Node checkaim;
  Node checkswitch;
  Node selectedAim;
  Node selectedSwap;

 private:
  void Start() override;
  void OnEnable() override;
  bool IsChosen() const;
  void BuyFiveBalls();
  void ReturnToShop();
};

/// Chooses a booster for the level without taking coins.
struct buyboost {
  static void buyaim();
  static void buyswitchball();
};

}  // namespace glimtor
