#pragma once

// The behaviours of the reward map itself.

#include "game/common/common.h"

namespace glimtor {

/// Enters the reward game's mode and starts the music. Quitting the app from here gives the progress up.
class RewardMapScreen final : public Behaviour {
  int Order() const override;
  void Wake() override;
  void Start() override;
  void Update() override;
  void OnAppQuit() override;

  bool hasNoProgress_ = false;
};

/// Reports the arrival on the reward map.
class RewardEvent final : public Behaviour {
  void OnEnable() override;
};

/// The player's pin. It walks on to the next level and offers it, or after the tenth offers the gift.
class RewardIconMove final : public Behaviour {
  void Start() override;
  Task WalkOn(int won);
  void OpenPlayMenu();

  /// The next level; one more than there are when all are won.
  int lastOpenedLevel = 1;
};

}  // namespace glimtor
