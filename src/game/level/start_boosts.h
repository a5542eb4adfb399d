#pragma once

// The presents at the start of a level. All four sit on "-Ball", the parent of the field's balls.

#include <string_view>

#include "game/common/common.h"

namespace glimtor {

/// Shows a booster on the screen and flies it onto an ordinary ball of the field, which it replaces.
class BallBoost : public Behaviour {
 protected:
  struct Booster {
    std::string_view tag;
    std::string_view picture;  ///< The template that flies.
    std::string_view look;     ///< The template that is put on the ball.
  };
  struct Reach {
    float below = 0;  ///< A height in the world.
    bool sparesLessonColor = false;
  };

  /// Blocks shots until the booster has landed. Does nothing when no ball qualifies.
  Task Place(Booster booster, Reach reach);

 private:
  Node ChooseBall(Reach reach) const;
};

/// The bomb for a rewarded video.
class RewardedBoost final : public BallBoost {
 public:
  static inline Ref<RewardedBoost> instance;

  void RewardedShow();
  /// The video was seen to its end.
  void randomInterval();

 private:
  void Wake() override { instance = this; }
  Task PlaceBomb();
};

class CrownBoostDynamite final : public BallBoost {
 public:
  void randomInterval();

 private:
  Task PlaceDynamite();
};

class CrownBoostExtraBall final : public BallBoost {
 public:
  void randomInterval() { Run(PlaceExtraBall()); }

 private:
  Task PlaceExtraBall();
};

class CrownBoostAim final : public Behaviour {
 public:
  void randomInterval();

 private:
  Task Present();
};

}  // namespace glimtor
