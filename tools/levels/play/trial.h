#pragma once

#include <cstdint>
#include <string>

#include "levels/design/plan.h"

namespace glimtor::levels {

/// One try of the bot at one level, in the real game.
struct Trial {
  bool won = false;
  /// With the extra and detract balls counted in: a limit of this many would just have done.
  int shotsNeeded = 0;
  /// Of a win that was played to its end.
  int score = 0;
  int stars = 0;
  double gameSeconds = 0;
  /// A fault or a stall; empty when there was none.
  std::string trouble;
};

struct TrialOptions {
  std::uint64_t seed = 1;
  /// Played in place of the shipped file.
  std::string text;
  /// Goes on through the bonus shots to the screen that follows the level.
  bool toTheEnd = true;
};

Trial Play(const Plan& plan, const TrialOptions& options);

}  // namespace glimtor::levels
