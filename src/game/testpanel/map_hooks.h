#pragma once

#include "game/common/common.h"

namespace glimtor {

/// Lets a testers' panel follow the map while it is enabled, and send the player's icon to a level.
class MapHooks : public Behaviour {
 public:
  /// Made-up stars for trying out a map without a saved game.
  static constexpr int LoadLevelStarsCount(int level) { return level > 10 ? 0 : level % 3 + 1; }

  void OnYesButtonClick();
  void OnNoButtonClick() { ConfirmationView->Hide(); }

  /// The level last tapped; 0 before any.
  int SelectedLevelNumber = 0;
  Node ConfirmationView;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace glimtor
