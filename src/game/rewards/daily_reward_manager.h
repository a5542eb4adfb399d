#pragma once

#include "game/common/common.h"

namespace glimtor {

struct Reward {
  /// "Coin", "Fireball", "Colorball" or "Life".
  std::string type;
  int value = 0;
};

class DailyRewardManager final : public Behaviour {
 public:
  /// No card has been drawn yet today.
  static bool isDailyRewardAvailable();
  /// The video has played to its end.
  void DoubleReward();

  Reward chosenReward;
};

}  // namespace glimtor
