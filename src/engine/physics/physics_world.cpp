/*
 * Advances the bodies by one step and reports what they met. Continuous bodies are swept through
 * the collider index one at a time; the other moving ones go to the solver together, and both add
 * to one list of contacts. Game callbacks run from that list after the bodies have moved. The
 * positions noted at the start and end of the step let `Interpolate` draw between them.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/scene/behaviour.h"

namespace engine {
namespace {

void Tell(Contact::Kind kind, const Collider& own, Collider& other) {
  for (const Ref<Behaviour>& behaviour : own.Self()->All<Behaviour>()) {
    Guarded([&] {
      if (kind == Contact::Kind::kCollision) behaviour->OnCollisionEnter(other);
      if (kind == Contact::Kind::kTriggerEnter) behaviour->OnTriggerEnter(other);
      if (kind == Contact::Kind::kTriggerExit) behaviour->OnTriggerExit(other);
    });
  }
}

/// An earlier contact of the step may have taken the collider out of play.
bool IsInPlay(const Ref<Collider>& collider) {
  return collider && collider->IsLive() && !collider->Self()->IsDoomed();
}

void HandOver(const Contact& contact) {
  // Tested for each contact just before it is told, because the callbacks of an earlier one may
  // have changed the answer.
  if (!IsInPlay(contact.a) || !IsInPlay(contact.b)) return;
  Tell(contact.kind, *contact.a, *contact.b);
  Tell(contact.kind, *contact.b, *contact.a);
}

Sweep SweepOf(const CircleCollider& circle, Vec2 direction, float distance) {
  const Shape shape = circle.InWorld();
  return {shape.centre, shape.radius, direction, distance};
}

/// How far along its way the circle begins to overlap the shape.
std::optional<float> Meeting(const Sweep& sweep, const Shape& shape) {
  // `SweepCircle` finds no touch for a circle on its way out, yet a trigger that it still overlaps
  // has to count as met, at distance 0.
  if (shape.OverlapsCircle(sweep.origin, sweep.radius)) return 0;
  const auto touch = SweepCircle(sweep.origin, sweep.radius, sweep.direction, shape);
  if (!touch || touch->distance > sweep.distance) return {};
  return touch->distance;
}

}  // namespace

void PhysicsWorld::LetMeet(int layer, LayerMask others) {
  // The table is kept symmetric, so either layer's row can answer for the pair: letting layer 2
  // meet layer 5 sets bit 5 in row 2 and bit 2 in row 5. `at` throws on a bad layer before
  // anything is written.
  table_.at(layer) |= others;
  for (int other = 0; other < kLayerCount; ++other) {
    if (others & MaskOf(other)) table_[other] |= MaskOf(layer);
  }
}

void PhysicsWorld::Step() {
  // The loops below dereference each body unchecked, so empty references have to go first.
  std::erase(bodies_, Ref<RigidBody>{});
  std::vector<Contact> contacts;
  std::vector<RigidBody*> falling;
  for (const Ref<RigidBody>& body : bodies_) {
    // Noted for resting bodies too: their start and end then agree, and `Interpolate` shifts them
    // by nothing.
    body->stepStart_ = body->Self()->Position();
    if (!body->IsMoving()) continue;
    body->continuous ? MoveContinuously(*body, contacts) : falling.push_back(body.Peek());
  }
  // Called even with nothing falling, which lets the solver free its Box2D world.
  solver_.Step(falling, contacts);
  for (const Ref<RigidBody>& body : bodies_) body->stepEnd_ = body->Self()->Position();
  // Comes last, when `bodies_` is no longer being walked: a callback may wake a new body, which
  // appends to that vector.
  for (const Contact& contact : contacts) HandOver(contact);
}

void PhysicsWorld::MoveContinuously(RigidBody& body, std::vector<Contact>& contacts) {
  Object& object = *body.Self();
  body.velocity.y -= kGravity * body.gravityScale * kPhysicsStep;
  const Vec2 direction = Normalized(body.velocity);
  float distance = Length(body.velocity) * kPhysicsStep;

  std::optional<CastHit> first;
  Ref<Collider> struck;
  for (const Ref<CircleCollider>& circle : object.All<CircleCollider>()) {
    if (!circle->IsLive() || circle->IsTrigger()) continue;
    if (const auto hit = index_.Cast(SweepOf(*circle, direction, distance), MetBy(object.Layer()), &object)) {
      first = hit;
      struck = circle;
      // Shortens the sweep for the circles still to come, so a later hit is never farther than
      // this one and the last hit kept is the nearest.
      distance = hit->distance;
    }
  }
  // Has to run before the object moves, since its sweeps start from the present position. It gets
  // the shortened distance, so triggers behind the struck collider are not entered.
  CrossTriggers(body, direction, distance, contacts);
  object.SetPosition(object.Position() + direction * distance);
  if (!first) return;

  const float bounce = std::max(struck->Material().bounce, first->collider->Material().bounce);
  // Takes away the speed along the normal and gives back `bounce` of it. Velocity (3, -4) on
  // normal (0, 1) with bounce 0.5 becomes (3, 2).
  body.velocity -= first->normal * ((1 + bounce) * Dot(body.velocity, first->normal));
  contacts.push_back({Contact::Kind::kCollision, struck, first->collider});
}

void PhysicsWorld::CrossTriggers(RigidBody& body, Vec2 direction, float distance,
                                 std::vector<Contact>& contacts) {
  std::vector<std::pair<float, Contact>> entered;
  std::vector<Ref<Collider>> overlapped;
  Ref<Collider> own;
  for (const Ref<CircleCollider>& circle : body.Self()->All<CircleCollider>()) {
    if (!circle->IsLive()) continue;
    own = circle;
    const Sweep sweep = SweepOf(*circle, direction, distance);
    for (const ColliderIndex::Entry* entry : index_.Near(sweep.Bounds(), MetBy(body.Self()->Layer()))) {
      const Ref<Collider> other = entry->collider;
      if (other->Self() == body.Self() || !(own->IsTrigger() || other->IsTrigger())) continue;
      const std::optional<float> at = Meeting(sweep, entry->shape);
      // A collider counts once for the whole body, however many of its circles meet it.
      if (!at || std::ranges::count(overlapped, other) > 0) continue;
      overlapped.push_back(other);
      // Striking it off the previous step's list tells old from new: not found there means just
      // entered, and what remains on the list afterwards has been left.
      if (std::erase(body.overlapped_, other) == 0)
        entered.push_back({*at, {Contact::Kind::kTriggerEnter, own, other}});
    }
  }
  for (const Ref<Collider>& left : std::exchange(body.overlapped_, std::move(overlapped))) {
    contacts.push_back({Contact::Kind::kTriggerExit, own, left});
  }
  // Triggers are told in the order in which the body reached them, after the exits. Ties keep the
  // order in which they were found.
  std::ranges::stable_sort(entered, {}, &std::pair<float, Contact>::first);
  for (const auto& [at, contact] : entered) contacts.push_back(contact);
}

void PhysicsWorld::Interpolate(float progress) {
  for (const Ref<RigidBody>& body : bodies_) {
    if (!body || !body->IsLive()) continue;
    // An object moved since the step ended is drawn where it was put, not slid there from its old
    // place.
    const bool placedByGame = body->Self()->Position() != body->stepEnd_;
    // From (0, 0) to (1, 0) at progress 0.25 the shift is (-0.75, 0), which draws the object at
    // (0.25, 0).
    body->Self()->SetDrawShift(placedByGame ? Vec2{} : (body->stepStart_ - body->stepEnd_) * (1 - progress));
  }
}

}  // namespace engine
