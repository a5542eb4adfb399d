#pragma once

#include <array>
#include <vector>

#include "engine/physics/collider_index.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/solver.h"

namespace engine {

/// The physics of one launch. It must outlive the objects. Game code uses the components and `queries.h`.
class PhysicsWorld {
 public:
  PhysicsWorld() { current_ = this; }
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld() { current_ = nullptr; }

  static PhysicsWorld& Current() { return *current_; }

  ColliderIndex& Index() { return index_; }
  void Add(Ref<RigidBody> body) { bodies_.push_back(body); }
  void LetMeet(int layer, LayerMask others);
  LayerMask MetBy(int layer) const { return table_[layer]; }

  /// Moves the bodies by `kPhysicsStep`, then hands over the contacts.
  void Step();
  /// Draws each moving body `progress` of the way through its last step.
  void Interpolate(float progress);

 private:
  void MoveContinuously(RigidBody& body, std::vector<Contact>& contacts);
  void CrossTriggers(RigidBody& body, Vec2 direction, float distance, std::vector<Contact>& contacts);

  static inline PhysicsWorld* current_ = nullptr;

  ColliderIndex index_;
  Solver solver_{*this};
  std::vector<Ref<RigidBody>> bodies_;
  std::array<LayerMask, kLayerCount> table_{};
};

}  // namespace engine
