/*
 * Passes game code's questions to the collider index of the current `PhysicsWorld`, which must
 * exist by then. The index picks candidates by their bounds, and the overlap and press queries
 * then test the exact shape. Results are copied out, so they do not depend on the index's
 * short-lived answer.
 */
#include "engine/physics/queries.h"

#include <algorithm>

#include "engine/physics/physics_world.h"

namespace engine {
namespace {

ColliderIndex& Index() { return PhysicsWorld::Current().Index(); }

}  // namespace

void LetLayersMeet(int layer, LayerMask others) { PhysicsWorld::Current().LetMeet(layer, others); }

std::vector<Node> OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
  std::vector<Node> objects;
  for (const ColliderIndex::Entry* entry :
       Index().Near(Shape{.centre = centre, .radius = radius}.Bounds(), layers)) {
    const Node object = entry->collider->Self();
    // An object with several colliders in the circle is listed once, at the place of the oldest
    // one that overlaps.
    if (entry->shape.OverlapsCircle(centre, radius) && std::ranges::count(objects, object) == 0)
      objects.push_back(object);
  }
  return objects;
}

std::optional<CastHit> CastCircle(Vec2 origin, float radius, Vec2 direction, float distance,
                                  LayerMask layers) {
  // `Sweep` needs a unit vector; normalizing here keeps `distance` in world units whatever the
  // length of `direction`.
  return Index().Cast({origin, radius, Normalized(direction), distance}, layers, nullptr);
}

std::optional<CastHit> CastSegment(Vec2 from, Vec2 to, LayerMask layers) {
  // From (0, 0) to (3, 4) this casts a point over a distance of 5.
  return CastCircle(from, 0, to - from, Distance(from, to), layers);
}

Ref<Collider> PressableAt(Vec2 point) {
  Collider* front = nullptr;
  for (const ColliderIndex::Entry* entry : Index().Near({point, point}, kAllLayers)) {
    Collider* collider = entry->collider;
    if (!collider->pressable || !entry->shape.OverlapsCircle(point, 0)) continue;
    // Candidates come oldest first, so `>=` lets the newer collider win among equal sortings.
    if (!front || collider->Self()->EffectiveSorting() >= front->Self()->EffectiveSorting()) front = collider;
  }
  return front;
}

std::vector<Ref<Collider>> AllPressable() {
  std::vector<Ref<Collider>> colliders;
  for (const ColliderIndex::Entry* entry : Index().All(kAllLayers)) {
    if (entry->collider->pressable) colliders.emplace_back(entry->collider);
  }
  return colliders;
}

}  // namespace engine
