#pragma once

#include "game/common/common.h"

namespace glimtor {

/// Decides, once for each arrival on the main map, what greets the player: a hint at the reward game, an
/// offer, the crown streak, or else the next level.
class newBoost final : public Behaviour {
  void Start() override;
  /// False when this run has none, or has had it.
  static bool ShowOffer();
  static bool IsChestWaiting();
  void GreetWithCrown();
  Task OpenCrownPopup();
  Task OpenNextLevel();

  /// The top step is shown once, until the streak starts again.
  static inline PerLaunch<bool> crownOpenOnce;
};

}  // namespace glimtor
