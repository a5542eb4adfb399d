#pragma once

#include "game/common/common.h"

namespace engine {
class Text;
}

namespace glimtor {

/// The level box of the main map, which holds a gift at every milestone.
class LevelChestManager final : public Behaviour {
 public:
  /// Empty outside the main map.
  static inline Ref<LevelChestManager> instance;

  void openChest();
  /// Moves on to the first milestone that lies ahead; those passed unopened are not paid.
  void checkChestLevel();
  /// Shows the milestone of the list that applies now.
  void SetSubscriptionLevelManager();
  /// `checkChestLevel` a moment after a gift, and on the next start if the game ends before then.
  void MoveOnSoon();
  /// Points out the box when its first gift is due.
  void ShowHint();

  Node openButton, closeButton;
  Node arrow;
  /// The label of the closed box.
  Ref<Text> levelNumber;
  Ref<Text> localizedPopupText, localizedButtonText, localizedTutoText;

 private:
  void Wake() override { instance = this; }
  void Start() override;
  void Update() override;

  void Refresh();
  void SetTexts();

  int phraseRevision_ = 0;
};

/// A chest beside the path, which is another way to the level box.
class ChestMap final : public Behaviour {
 public:
  /// Hands out the level box's gift, or says which level it waits for.
  static void OpenChestGift();
  static void OpenStarBox();
  /// A level box's gift, whatever the milestone.
  static void TestLevelBox();

 private:
  void OnClick() override;
};

}  // namespace glimtor
