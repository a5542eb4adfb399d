#pragma once

// Short-lived objects that fly somewhere, or simply go away.

#include "game/common/common.h"

namespace glimtor {

/// Swoops to `targetPos` and removes its object.
class SmoothMove1 final : public Behaviour {
 public:
  Vec2 targetPos;

 private:
  void Start() override { Run(Move()); }
  Task Move();
};

/// The same, faster, for a mark that changes the shots left. Its parent joins the field.
class SmoothMove2 final : public Behaviour {
 public:
  Vec2 targetPos;

 private:
  void Start() override { Run(Move()); }
  Task Move();
};

/// Carries one more shot to the shots counter.
class SmoothMove3 final : public Behaviour {
 public:
  Task StartMove();
};

class TargetDestroy final : public Behaviour {
  void OnEnable() override;
};

class DestroyBombPrefab final : public Behaviour {
  void Start() override;
  void dstry() { Self()->Destroy(); }
};

}  // namespace glimtor
