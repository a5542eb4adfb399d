#pragma once

#include "engine/core/per_launch.h"
#include "game/common/boost_type.h"

namespace glimtor {

/// The two boosters that are chosen for one level. They survive the change from the map to that level.
class BoostVariables {
 public:
  /// What either costs, and so what taking it back pays.
  static constexpr int kPrice = 20;

  static inline engine::PerLaunch<bool> AimBoost;
  static inline engine::PerLaunch<bool> ExtraSwitchBallsBoost;

  static bool IsChosen(BoostType type);
  /// Chooses the booster as a present, which is never refunded.
  static void GiveFree(BoostType type);

  // These three refund what was paid for.
  static void resetAim();
  static void resetChange();
  static void resetBoostsMap();
  /// The boosters were used: no refund.
  static void resetBoostsGame();
};

/// The steps of "BoostTutorial".
namespace boost_lesson {
inline constexpr int kAimDue = 0;
inline constexpr int kAimShown = 1;
inline constexpr int kThirdBallDue = 2;
inline constexpr int kThirdBallShown = 3;
inline constexpr int kDone = 4;
}  // namespace boost_lesson

}  // namespace glimtor
