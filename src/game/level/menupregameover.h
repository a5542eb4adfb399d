#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The extra-shots offer. It chooses between its free continue and the one for coins each time it is shown.
class menupregameover final : public Behaviour {
 public:
  /// A rewarded video was started from this offer, which spares the player the next interstitial.
  static inline PerLaunch<bool> WatchRewarded;

  void FreePlayOn();
  void ShowRewarded();
  void Popup();

  /// The warning that the crown streak is at stake, and the two goal displays that it replaces.
  Node CrownQuit;
  Node Targets1;
  Node Targets2;

 private:
  void OnEnable() override;
  void OfferContinue();
  void ShowStakes();
};

}  // namespace glimtor
