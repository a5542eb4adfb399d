#pragma once

#include "game/common/common.h"

namespace glimtor {

class DailyRewardManager final : public Behaviour {
 public:
  /// No card has been drawn yet today.
  static bool isDailyRewardAvailable();
};

}  // namespace glimtor
