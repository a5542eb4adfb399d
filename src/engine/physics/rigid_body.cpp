/*
 * Enters a waking body in the physics world, and clears the draw shift on disabling because
 * `Interpolate` passes over bodies that are not live.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"

namespace engine {

void RigidBody::Wake() { PhysicsWorld::Current().Add(this); }

void RigidBody::OnDisable() { Self()->SetDrawShift({}); }

}  // namespace engine
