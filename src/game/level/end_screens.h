#pragma once

// The behaviours of the banner and the screens that end a level.

#include "game/common/common.h"

namespace glimtor {

/// The banner of a won level. Should it stay up for long, it clears the field.
class levelcleared final : public Behaviour {
  void OnEnable() override { Run(Announce()); }
  Task Announce();
};

/// Brings the effects back to full volume after the complete screen.
class menucomplete final : public Behaviour {
  void OnDisable() override;
};

/// Keeps the complete screen's buttons away until the stars are counted.
class menucomptuto final : public Behaviour {
 public:
  static inline Ref<menucomptuto> Instance;

  void EnabledNext();

  /// Next, and every other button that leaves the screen.
  std::vector<Node> buttons;
  Node hand;

 private:
  void Wake() override { Instance = this; }
  void OnEnable() override;
  void ShowButtons(bool shown);
};

/// The booster choice before a replay. Its boosters unlock as on the map.
class menugameoverselectbooster final : public Behaviour {
 public:
  /// Index 1 is the aim booster, index 2 the third ball.
  std::vector<Node> boosts;
  std::vector<Node> locksBoosts;

 private:
  void OnEnable() override;
};

}  // namespace glimtor
