#pragma once

#include "game/common/common.h"

namespace glimtor {

/// Moves a cluster as one body: a shot knocks it round (Rounded), it spins (Cage) or swings (Chameleon).
class LockLevelRounded final : public Behaviour {
 public:
  static inline Ref<LockLevelRounded> Instance;
  /// The angle at which the chameleon's cluster hangs straight down.
  static constexpr float kUpsideDown = 180;

  /// A shot has landed at `ballPos`.
  void Rotate(Vec2 ballPos);
  /// A Rounded cluster is still turning from the last shot.
  bool IsEasing() const;

 private:
  void Wake() override;
  void Update() override;
  void SwingOn();
  void TurnBy(float degrees);

  static constexpr float kreakSpeed = 4;
  static constexpr float turnSpeed = 33;
  static constexpr float SwingBase = 6.5f;

  float newRot = 0;
  float Swing = SwingBase;
};

}  // namespace glimtor
