#pragma once

// The behaviours of "MenuPlay" and of the lessons that hand out each of its boosters once.

#include <vector>

#include "game/common/boost_type.h"
#include "game/level/level_goal.h"

namespace glimtor {

inline constexpr int kAimOfferedAfter = 5;
inline constexpr int kThirdBallOfferedAfter = 15;

/// On "MenuPlay". Every opening starts with no booster chosen.
class StarScore0 final : public LevelPreview {
 public:
  /// While a lesson is due or showing, the level can't be started and no booster bought.
  void SetButtonsEnabled(bool enabled);

  /// Index 1 is the aim booster, index 2 the third ball.
  std::vector<Node> boosts;
  std::vector<Node> locksBoosts;
  Node hand;
  Node lesson;  ///< "Canvas/BoostTutorial".

 private:
  void Wake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OfferBooster(int index, int offeredAfter, int dueStep);
  Task StartLesson(Node icon);
  void ShowHandHint();
};

/// On "Canvas/BoostTutorial". However it is closed, the popup behind it gets its icon and buttons back.
class BoostTutorial final : public Behaviour {
 public:
  /// Hands the booster over.
  void CloseTutorial();

  Node AimTuto;
  Node ExtraSwitchTuto;
  Ref<StarScore0> popup;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Task CloseInTime();
  Node TaughtIcon() const;
};

}  // namespace glimtor
