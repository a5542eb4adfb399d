#pragma once

#include "game/common/common.h"

namespace glimtor {

/// Decides which of the main map's side buttons are shown, and opens reward games and crown streaks.
class mapCanvasManager final : public Behaviour {
 public:
  static inline Ref<mapCanvasManager> Instance;

  /// Queues the daily card when one is due.
  void CheckDailyReward();
  /// Shows the sale button while a campaign runs at the highest level won.
  void CampaignButtonOpen();
  /// Gives the reward game its full window.
  void restTimer();

  /// The highest level won when the scene started.
  int level = 0;

 private:
  void Wake() override { Instance = this; }
  void Start() override;
  void Update() override;

  void OpenRewardGameAtMilestone();
  void StartCrownStreak();
  void openCrownTimer();
  Task WaitForCrossPromo();

  Node CanvasRewardGame;
  bool oneTime = false;
};

}  // namespace glimtor
