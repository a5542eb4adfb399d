#pragma once

// Questions about the live colliders, answered from the transforms as they are now.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << layers) | ...);
}

/// The collision table, which starts empty with each launch: layers meet only where this says so.
void LetLayersMeet(int layer, LayerMask others);

/// Each object once, the oldest first.
std::vector<Node> OverlapCircle(Vec2 centre, float radius, LayerMask layers);

struct CastHit {
  Ref<Collider> collider;
  Node object;
  /// Where the circle's centre is when it touches.
  Vec2 centroid;
  Vec2 normal;
  float distance = 0;
};

/// The first solid collider that a moving circle meets. A continuous body moves by this very cast, so it
/// goes exactly where the cast says. `direction` need not be a unit vector.
std::optional<CastHit> CastCircle(Vec2 origin, float radius, Vec2 direction, float distance,
                                  LayerMask layers);
std::optional<CastHit> CastSegment(Vec2 from, Vec2 to, LayerMask layers);

/// The front one of the pressable colliders at a point of the world; empty when there is none.
Ref<Collider> PressableAt(Vec2 point);
std::vector<Ref<Collider>> AllPressable();

}  // namespace engine
