#pragma once

#include <array>

#include "game/common/common.h"

namespace glimtor {

/// A side wall, which is heard when a ball meets it.
class GameBorder final : public Behaviour {
 private:
  void OnCollisionEnter(Collider& other) override;
  void OnTriggerEnter(Collider& other) override { OnCollisionEnter(other); }
};

/// Shows the borders that go with the level's mode.
class TopBorderChange final : public Behaviour {
 public:
  /// For a cluster, and for every other field.
  std::array<Node, 2> Border;

 private:
  void Start() override;
};

}  // namespace glimtor
