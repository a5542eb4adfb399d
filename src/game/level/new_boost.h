#pragma once

#include "game/common/common.h"

namespace glimtor {

/// Decides, once for each arrival on the main map, what greets the player: a hint at the reward game, an
/// offer, the crown streak, or else the next level.
class newBoost final : public Behaviour {
 public:
  /// While this arrival's crown popup is still to come, whatever offers the next level waits for it: the
  /// crown's popup offers the level as it closes, and when it does not open the held offer goes ahead.
  /// True when the offer has been held.
  static bool HoldsLevelOffer();

 private:
  void Start() override;
  /// False when this run has none, or has had it.
  static bool ShowOffer();
  static bool IsChestWaiting();
  void GreetWithCrown();
  Task OpenCrownPopup();
  Task OpenNextLevel();

  /// The top step is shown once, until the streak starts again.
  static inline PerLaunch<bool> crownOpenOnce;
  static inline Ref<newBoost> arrival_;
  bool crownDue_ = false;
  bool offerHeld_ = false;
};

}  // namespace glimtor
