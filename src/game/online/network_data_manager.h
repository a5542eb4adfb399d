#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The player's statistics with the backend.
class NetworkDataManager final : public Tracked {
 public:
  void SetPlayerLevel(int level);
  void SetPlayerScore(int level, int score);
};

}  // namespace glimtor
