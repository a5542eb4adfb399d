#pragma once

#include "game/common/common.h"

namespace glimtor {

/// Moves a ball from place to place without physics.
class bouncer final : public Component {
 public:
  static constexpr float kSeconds = 0.3f;

  /// Ends with `newBall`.
  void bounceToCatapult(Vec2 target);
  /// Only while the level is being played; after a win the ball jumps there.
  void bounceTo(Vec2 target);
  /// Makes this the ball to shoot, and lets the boxes fill again.
  void newBall();
  /// One row down, in the arcade drop.
  void dropDown();

  /// The row shift of the cell that the ball sits in.
  float offset = 0;
};

}  // namespace glimtor
