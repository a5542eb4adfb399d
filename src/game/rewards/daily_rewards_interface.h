#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The lucky wheel of "LuckyWheelPopUp".
class DailyRewardsInterface final : public Behaviour {
 public:
  void TurnWheel(bool isFree);
};

}  // namespace glimtor
