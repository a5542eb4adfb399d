#pragma once

#include <algorithm>

#include "game/common/common.h"
#include "game/common/keys.h"

namespace glimtor {

/// Sits on a star of the score bar, and notes that the level has reached it.
template <int kStars>
class LevelStar final : public Behaviour {
  void Start() override { Prefs().SetInt(key::kLevelStars, kStars); }
};
using StarScore = LevelStar<1>;
using StarScore2 = LevelStar<2>;
using StarScore3 = LevelStar<3>;

/// Sits on a star of the complete screen, and notes that it has been lit.
template <int kStars>
class EndStar final : public Behaviour {
  void Start() override {
    Prefs().SetInt(key::kLevelStarsEnd, std::max(Prefs().GetInt(key::kLevelStarsEnd), kStars));
  }
};
using StarScoreEnd = EndStar<1>;
using StarScoreEnd2 = EndStar<2>;
using StarScoreEnd3 = EndStar<3>;

}  // namespace glimtor
