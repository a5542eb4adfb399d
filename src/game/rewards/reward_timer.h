#pragma once

// A reward game's 72 hours, on the main map.

#include "game/progress/life_counters.h"

namespace glimtor {

/// Shows what is left of the window.
class RewardTimer final : public NumberLabel {
  int Number() const override;
  void Write(Text& text, int seconds) const override;
};

/// Ends the game whose window has run out. Only the main map has one, so whoever is still on the reward map
/// or in one of its levels may finish.
class RewardWindow final : public Behaviour {
  int Order() const override;
  void Start() override { Update(); }
  void Update() override;
};

}  // namespace glimtor
