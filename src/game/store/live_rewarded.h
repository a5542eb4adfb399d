#pragma once

#include "game/common/common.h"

namespace glimtor {

/// Lays the life shop out for the player's lives, and runs its video button.
class LiveRewarded final : public Behaviour {
 public:
  void ShowRewarded();

  /// The two lives, which can't be taken while the lives are full.
  Node buyLife;
  /// The refill, which is on offer only with no life left.
  Node buyLife1;
  Node BuyLife_back;
  Node videoObject;
  /// Fills the row that the refill leaves free.
  Node tip;
  Node Next;
  Node NextLife;
  /// Shrinks by a row while only one row is shown under the offers.
  Node panel;

 private:
  void OnEnable() override;
  /// Lives that come back while the shop is open may fill them up, and its layout follows them.
  void Update() override;
  void LayOut();
  /// Takes `by` off the panel at its top and at its bottom, from what it was laid out for.
  void CloseUp(float by);

  int laidOutFor_ = 0;
  float closedBy_ = 0;
};

}  // namespace glimtor
