#pragma once

#include "game/common/common.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace glimtor {

/// The star bank of the main map. It also starts what happens when the player arrives there.
class StarBoxManager final : public Behaviour {
 public:
  /// So many stars open its chest.
  static constexpr int kCapacity = 20;

  static inline Ref<StarBoxManager> instance;
  /// Stars that "StarBoxCount" holds already, but that have yet to be seen flying in.
  static inline PerLaunch<int> lastEarnedStars;
  /// The level that they fly from.
  static inline PerLaunch<int> lastWonLevel;

  /// Takes in the new stars of a won level, which fly in on the map. A full bank takes none.
  static void Bank(int stars, int level);

  void openChest();
  /// From `tutorial2`, which is a popup itself.
  void openChestTuto();
  void updateButton();
  /// Points out the bank when it is new, and when it is full for the first time.
  void ShowHints();
  /// The end of an arrival: the daily card when one is due, then the next level.
  void OpenMenuPlay();

  // For testers.
  void TestStarBox();
  void testButton();

  Ref<Slider> starSlider;
  Ref<Text> starText;
  Node openButton, closeButton;
  /// Explains the bank.
  Node popup;
  Node arrow, tutorial2;

 private:
  void Wake() override { instance = this; }
  void Start() override;

  void addStars();
  /// Below 20 the explanation takes its turn in the queue, or with `queued` false is shown at once.
  void OpenOrExplain(bool queued);
};

}  // namespace glimtor
