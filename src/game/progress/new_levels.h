#pragma once

#include "game/progress/life_counters.h"

namespace glimtor {

/// On the popups at the end of the released levels: the stars won, of those that can be.
class NewLevels final : public Behaviour {
 public:
  Ref<Text> TotalStarCount;
  /// Asks to go back for the missing stars.
  Node CompleteLevels;

 private:
  void OnEnable() override;
};

/// The time until the next stage. When it is up, the stage is announced.
class NewLevelsTimer final : public NumberLabel {
  void Update() override;
  int Number() const override;
  void Write(Text& text, int seconds) const override;
};

/// The sign at the end of the map.
class LevelCrossPromo final : public Behaviour {
  void OnClick() override;
  /// Queues the wait for the next stage, unless another popup has opened meanwhile.
  static void openNewLevel();
};

}  // namespace glimtor
