#pragma once

// The contents of the popups that ask before something is lost or rated.

#include <array>
#include <optional>

#include "game/common/common.h"

namespace glimtor {

/// Shows what giving up the level costs.
class quit final : public Behaviour {
 public:
  /// The heart that breaks, the unlimited heart, and the "-1" beside the first.
  std::array<Node, 3> heart;
  /// For a life that is lost, and for unlimited lives.
  std::array<Node, 2> text;
  Node limitedDestroy;
  Node CrownQuit;

 private:
  void OnEnable() override;

  /// Where the note for no lost life was built to stand, under a heart.
  std::optional<Vec2> noteUnderHeart_;
};

/// Breaks the heart that it sits on, a moment after it is shown.
class HearQuit final : public Behaviour {
 public:
  std::string Broken = "broken";

 private:
  void OnEnable() override;

  bool hasBroken_ = false;
};

/// The first rating popup can only be left by rating.
class RateCloseSystem final : public Behaviour {
 public:
  Node closeBtn;

 private:
  void OnEnable() override;
};

/// Whether a loss would cost the player a crown streak.
bool IsCrownAtStake();

}  // namespace glimtor
