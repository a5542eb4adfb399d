#pragma once

// Small helpers for the scenes' objects.

#include <vector>

#include "game/common/common.h"

namespace glimtor {

/// Pales and disables the "+" beside a lives counter while the player has five lives.
class PlusBtnClose final : public Behaviour {
 public:
  Node plusBtn;

 private:
  void Update() override;
};

/// Greys the level's pause button while a press on it would do nothing.
class PauseButton final : public Behaviour {
 private:
  void Update() override;
};

/// Fades its object from one opacity to another, once.
class OpacityRamp : public Behaviour {
 protected:
  OpacityRamp(float from, float to, float speed) : opacity(from), goal_(to), changeSpeed(speed) {}

 private:
  void Wake() override { Self()->SetOpacity(opacity); }
  void Update() override;

  float opacity;
  float goal_;
  float changeSpeed;
};

class SkeletonAnimOpacityIncreaser final : public OpacityRamp {
 public:
  SkeletonAnimOpacityIncreaser() : OpacityRamp(0, 1, 4) {}
};

class SkeletonAnimOpacityReducer final : public OpacityRamp {
 public:
  SkeletonAnimOpacityReducer() : OpacityRamp(1, 0, 1 / 0.36f) {}
};

/// Lets a button swap one set of objects for another.
class UIHelper final : public Behaviour {
 public:
  void _Run();

  std::vector<Node> hide;
  std::vector<Node> show;
};

/// For developers: writes the smoothed frame time into the `Text` of its object.
class DisplayFPS final : public Behaviour {
  void Update() override;

  float frameSeconds_ = 1.f / 60;
};

}  // namespace glimtor
