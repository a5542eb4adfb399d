#pragma once

#include "game/common/common.h"
#include "game/progress/stage_list.h"

namespace engine {
class Text;
}

namespace glimtor {

/// Releases the main map's levels in stages, by date, and shows the new-levels popups.
class LevelUnlockManager final : public Behaviour {
 public:
  /// Empty outside the main map.
  static inline Ref<LevelUnlockManager> instance;
  /// The index of the first stage that is still closed.
  static inline PerLaunch<int> stageNumber;

  /// The first level that is still closed.
  int GetTotalLevel() const { return stages[stageNumber].levelNo; }
  /// Whether less than a second is left until the closed stage's date.
  bool isDateReached() const { return SecondsToNextStage() < 1; }
  double SecondsToNextStage() const;
  bool IsNextLevelReleased() const;
  /// The one of the three that fits: the stage is due, is still to come, or there is none.
  Node NewLevelsPopup() const;
  /// Whether a released level is still to be won, or the next stage is due.
  bool AreLevelsLeft() const;

  /// Announces the new levels or, past the last stage, says that more will come. Not over another popup.
  void activatePopup();
  /// Offers the next level to win, or at the end of the released ones shows a new-levels popup.
  void activateMenuPlay();
  /// Opens the stages whose date has passed, and puts the lock and the cloud at the first that has not.
  void CheckStage();
  /// Opens the closed stage at once, whatever its date, and closes `popup`.
  void updateStage();
  /// The button of `popup`.
  void AcceptNewLevels();
  /// Schedules the notice of the next stage.
  void notification();

  // For testers.
  void DeleteDataTest() { ForgetStages(); }
  void resetpref();
  void UpdateStageTest();

  StageList stages;

  Node cloud;
  Node lockedLevel;
  Ref<Text> levelText;
  Node popup;
  std::string LargeIcon;

 private:
  int Order() const override;
  void Wake() override;
  void Start() override;

  bool IsLastStage() const { return stageNumber + 1 == std::ssize(stages); }
  void OpenStage();
  void PlaceGate();
};

/// The one way in which a map opens "MenuPlay" by itself. On the main map it offers the next level to win,
/// and shows a new-levels popup instead when that level is not released. The arrival's crown popup, when
/// one is due, and a map lesson come first.
void OfferNextLevel();

}  // namespace glimtor
