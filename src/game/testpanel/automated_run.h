#pragma once

#include <optional>
#include <string>

#include "game/common/common.h"

namespace glimtor {

class ProblemReport;

/// Goes through the levels unattended, declaring each one won, and files a report on those that look broken.
/// It lasts across scenes; each scene has one task, which ends with that scene or with the run.
class AutomatedRun final : public Behaviour {
 public:
  /// The main levels, from the next one to win. It starts only on a map, and returns whether it has.
  bool StartMainRun();
  /// Every level of every reward game.
  void StartRewardRun();
  void Stop();

  Ref<ProblemReport> bugReport;

 private:
  void Start() override;
  void OnAppPause() override { Stop(); }
  void OnAppResume() override { Stop(); }
  void OnAppQuit() override { Stop(); }

  void Begin();
  void OnSceneLoaded();
  Task EnterNextLevel(double delay);
  Task SeeLevelThrough();
  Task WinLevel();
  Task LoadRewardLevel();
  void LeaveMainLevel();
  void LeaveRewardLevel();

  /// What "remove_ads" held before the reward run took the interstitials away.
  std::optional<int> removeAdsBefore_;
};

}  // namespace glimtor
