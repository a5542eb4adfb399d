#pragma once

#include <array>
#include <vector>

#include "engine/physics/queries.h"
#include "engine/scene/object_index.h"

namespace engine {

/// A circle on its way along a unit vector.
struct Sweep {
  Vec2 origin;
  float radius;
  Vec2 direction;
  float distance;

  Rect Bounds() const;
};

/// The live colliders of each layer, sorted by height. A layer is sorted again only when it is asked
/// about after a change, so a field of a thousand cells slides and turns for free.
class ColliderIndex {
 public:
  struct Entry {
    Collider* collider;
    std::uint32_t serial;
    Shape shape;
    Rect bounds;
  };
  /// The oldest first. Good until the next question.
  using Answer = std::vector<const Entry*>;

  std::uint32_t NextSerial() { return ++lastSerial_; }
  void Changed(Collider& collider);

  /// Those whose bounds meet `area`.
  Answer Near(const Rect& area, LayerMask layers);
  Answer All(LayerMask layers);
  std::optional<CastHit> Cast(const Sweep& sweep, LayerMask layers, const Object* ignored);

 private:
  struct Layer {
    std::vector<Ref<Collider>> members;
    std::vector<Entry> byHeight;
    float tallest = 0;
    bool stale = false;
  };

  const Layer& Fresh(int number);

  std::array<Layer, kLayerCount> layers_;
  std::uint32_t lastSerial_ = 0;
};

}  // namespace engine
