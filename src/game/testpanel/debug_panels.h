#pragma once

// Columns of cheats in the debug GUI. They have no lock of their own: only `TestManager` adds one to a scene.

#include "game/testpanel/cheats.h"
#include "game/testpanel/map_hooks.h"

namespace glimtor {

/// What the main game's panel and the reward game's share: a column of cheats, and a second mode.
class CheatColumn : public MapHooks {
 protected:
  CheatColumn(cheats::SaveStars save, bool forMainGame) : save_(save), forMainGame_(forMainGame) {}

  virtual std::string SecondModeLabel() const = 0;
  /// Draws the second mode, with the button that leaves it; false once that is pressed.
  virtual bool DrawSecondMode() = 0;

 private:
  void OnDebugGui() final;
  void DrawToggles();
  void DrawMapCheats();
  void DrawLevelCheats();

  cheats::SaveStars save_;
  bool forMainGame_;
  bool _isShow = false;
  bool _isShowLanguage = false;
  int _levelNumber = 1;
  int _starsCount = 3;
};

/// For the main map and its levels. The second mode switches the language.
class TestLevelGUI final : public CheatColumn {
 public:
  TestLevelGUI() : CheatColumn(cheats::SaveLevelStarsCount, true) {}

 private:
  std::string SecondModeLabel() const override;
  bool DrawSecondMode() override;
};

/// For the reward map and its levels. The second mode chooses the reward game.
class TestLevelGUIReward final : public CheatColumn {
 public:
  TestLevelGUIReward() : CheatColumn(SaveLevelStarsCount, false) {}

 private:
  static void SaveLevelStarsCount(int level, int stars);
  std::string SecondModeLabel() const override { return "Change Reward Game Number"; }
  bool DrawSecondMode() override;

  int _RewardGameNumber = 1;
};

/// For the start screen.
class TestGameLanguage final : public MapHooks {
  void OnDebugGui() override;

  bool _isShow = false;
};

/// A new root with the panel that suits this scene.
Node CreateDebugPanel();

}  // namespace glimtor
