#pragma once

#include "game/common/common.h"

namespace glimtor {

class creatorButterFly;

/// Decides who keeps the player company. The place on the right belongs to the kitten's box in the modes
/// that have one; elsewhere a hero takes it, or the bees that a combo calls.
class Companions final : public Behaviour {
 public:
  Node left;
  Node right;
  Ref<creatorButterFly> butterflies;

 private:
  void Start() override;
  void CelebrateCombo();

  bool hasBees_ = false;
};

}  // namespace glimtor
