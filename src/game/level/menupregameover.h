#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The extra-shots offer. Each time that it is shown it chooses between a free continue (the first ever, or
/// one of a subscriber's for the day) and the one for coins.
class menupregameover final : public Behaviour {
 public:
  static constexpr int kPrice = 25;
  /// A rewarded video was started from this offer, which spares the player the next interstitial.
  static inline PerLaunch<bool> WatchRewarded;

  void FreePlayOn();
  void BuyPlayOn();
  void ShowRewarded();
  /// Steps aside for "LiveReward", until `ComeBack`.
  void Popup();
  void ComeBack();

  /// The warning that the crown streak is at stake, and the two goal displays that it replaces.
  Node CrownQuit;
  Node Targets1;
  Node Targets2;

 private:
  void OnEnable() override;
  void OfferContinue();
  void ShowStakes();
  void PlayOn();

  bool steppedAside_ = false;
};

}  // namespace glimtor
