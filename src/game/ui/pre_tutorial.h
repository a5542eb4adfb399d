#pragma once

#include <array>

#include "game/common/common.h"
#include "game/level/level_goal.h"

namespace glimtor {

/// The goal popup. It opens every level, and comes again as the settings window's goal help.
class PreTutorial final : public Behaviour {
 public:
  static inline PerLaunch<int> modeNumber;
  /// The player has started the offer's video, and its bomb has not landed yet.
  static inline PerLaunch<bool> rewardButton;

  /// The one of this level, shown or hidden.
  static Ref<PreTutorial> OfLevel();

  void ClosePopup();
  /// Leaves for the mode's tutorial.
  void Stop();
  void ChangeGameStatusRewarded();

  /// The subscriber's extra shot, then the tutorials or play, then the crown's booster. `tapped` when the
  /// player closed the popup.
  Task StartLevel(bool tapped);

  Node Target;
  Node offer;  ///< Holds the three `adsTutorial` and the button "RewardVideo".
  std::array<Node, 3> adsTutorial;
  /// In `Target` and in `offer`.
  std::array<GoalDisplay, 2> goals;
  Node closeButton;
  Node helpButton;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void LoadLevel();
  void TargetIconDescription(const LevelGoal& goal);
  Task BoostControl();
  Task AimBoostActive() { return Introduce("Prefabs/AimBoostTutorial"); }
  Task ExtraSwitchBoostActive() { return Introduce("Prefabs/ExtraSwitchTutorial"); }
  Task Introduce(std::string_view booster);
  void PreTutorialOpen();
  Task PreTutorialClose();
  void CloseAllChilds();
  bool MayOffer() const;
  void SetOpen(bool open);
  void GiveCrownBoost();

  bool isClosed = false;
  bool presentsGiven_ = false;
  Node intro_;
};

}  // namespace glimtor
