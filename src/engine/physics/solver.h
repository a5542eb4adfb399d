#pragma once

#include <memory>
#include <vector>

#include "engine/physics/contact.h"

namespace engine {

class PhysicsWorld;
class RigidBody;

/// Moves the bodies that fall, bounce and roll, with Box2D. It mirrors only those bodies and the
/// colliders that they can meet, so it is idle while nothing falls.
class Solver {
 public:
  explicit Solver(PhysicsWorld& world);
  ~Solver();

  void Step(const std::vector<RigidBody*>& bodies, std::vector<Contact>& contacts);

 private:
  struct Mirror;
  struct State;

  Mirror& MirrorOf(Component& source);
  void Reshape(Mirror& mirror, const std::vector<Ref<Collider>>& colliders);
  void MirrorBody(RigidBody& body);
  void MirrorObstacle(Collider& collider);

  PhysicsWorld& world_;
  std::unique_ptr<State> state_;
};

}  // namespace engine
