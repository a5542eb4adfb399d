#pragma once

// The crown streak: a day in which each first win in a row earns a better booster for the next level.

#include <array>

#include "game/progress/life_counters.h"

namespace glimtor {

inline constexpr int kCrownSteps = 4;

/// Ends the streak when its day is over, whether or not a label shows the countdown.
class CrownPeriod final : public Behaviour {
  void Update() override;
  void ResetTimer();
};

/// The label of the countdown.
class CrownTimer final : public NumberLabel {
  void Update() override;
  int Number() const override;
  void Write(Text& text, int seconds) const override;
};

/// The marker that walks from the step before to the present one.
class CrownStatus final : public Behaviour {
 public:
  std::array<Node, kCrownSteps> points;

 private:
  void OnEnable() override;
  Task moveCharacter(Node from, Node to);
};

/// The bar under the marker. The map's own countdown hides while it shows.
class CrownStatusBar final : public Behaviour {
 public:
  /// What each step adds to the bar's horizontal scale.
  static constexpr std::array<float, kCrownSteps> kGrowth{0, 0.16f, 0.37f, 0.55f};

  Node timer;

 private:
  void Wake() override { baseScale_ = Self()->LocalScale().x; }
  void OnEnable() override;
  void OnDisable() override;

  float baseScale_ = 0;
};

}  // namespace glimtor
