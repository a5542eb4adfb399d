/*
 * Keeps the live colliders listed by layer, with a copy of their world shapes sorted by bottom
 * edge, and answers area and sweep queries from those copies. `Changed` edits the lists and marks
 * a layer stale; `Fresh` rebuilds the sorted copy when a query next reaches that layer. `Near`
 * does the searching for `All` and `Cast`. Answers hold pointers into the sorted copies, so a
 * rebuild leaves them dangling.
 */
#include "engine/physics/collider_index.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace engine {
namespace {

float Bottom(const ColliderIndex::Entry& entry) { return entry.bounds.min.y; }

}  // namespace

Rect Sweep::Bounds() const {
  const Vec2 travel = direction * distance;
  // From (0, 0) with radius 1 and travel (3, 0), this is centred on (1.5, 0) and measures 5 by 2.
  return Rect::Around(origin + travel / 2,
                      {std::abs(travel.x) + 2 * radius, std::abs(travel.y) + 2 * radius});
}

void ColliderIndex::Changed(Collider& collider) {
  // -1 stands for "listed nowhere", so going out of play takes the same path as a change of layer.
  // When the layer stays the same, the call just marks it stale, and the shape is read anew.
  const int layer = collider.IsLive() ? collider.Self()->Layer() : -1;
  if (layer != collider.listedLayer_ && collider.listedLayer_ >= 0) {
    Layer& old = layers_[collider.listedLayer_];
    old.members.erase(std::ranges::find(old.members, Ref(&collider)));
    old.stale = true;
  }
  if (layer >= 0) {
    if (layer != collider.listedLayer_) layers_[layer].members.emplace_back(&collider);
    layers_[layer].stale = true;
  }
  collider.listedLayer_ = layer;
}

const ColliderIndex::Layer& ColliderIndex::Fresh(int number) {
  Layer& layer = layers_[number];
  if (!std::exchange(layer.stale, false)) return layer;
  layer.byHeight.clear();
  layer.tallest = 0;
  for (const Ref<Collider>& collider : layer.members) {
    const Shape shape = collider->InWorld();
    layer.byHeight.push_back({collider.Peek(), collider->serial_, shape, shape.Bounds()});
    layer.tallest = std::max(layer.tallest, layer.byHeight.back().bounds.Size().y);
  }
  std::ranges::sort(layer.byHeight, {}, Bottom);
  return layer;
}

ColliderIndex::Answer ColliderIndex::Near(const Rect& area, LayerMask layers) {
  Answer answer;
  // Clears the lowest set bit each time: a mask of 0b1010 visits layer 1, then layer 3.
  for (; layers != 0; layers &= layers - 1) {
    const Layer& layer = Fresh(std::countr_zero(layers));
    // No entry is higher than `tallest`, so one that starts further below the area ends before it.
    // With the area's bottom at 10 and a tallest of 4, the search starts at 6.
    auto entry = std::ranges::lower_bound(layer.byHeight, area.min.y - layer.tallest, {}, Bottom);
    for (; entry != layer.byHeight.end() && Bottom(*entry) <= area.max.y; ++entry) {
      if (entry->bounds.Overlaps(area)) answer.push_back(&*entry);
    }
  }
  std::ranges::sort(answer, {}, &Entry::serial);
  return answer;
}

ColliderIndex::Answer ColliderIndex::All(LayerMask layers) {
  return Near({{-INFINITY, -INFINITY}, {INFINITY, INFINITY}}, layers);
}

std::optional<CastHit> ColliderIndex::Cast(const Sweep& sweep, LayerMask layers, const Object* ignored) {
  std::optional<CastHit> first;
  for (const Entry* entry : Near(sweep.Bounds(), layers)) {
    Collider* collider = entry->collider;
    if (collider->IsTrigger() || collider->Self() == ignored) continue;
    const auto touch = SweepCircle(sweep.origin, sweep.radius, sweep.direction, entry->shape);
    // Entries come oldest first, and an equal distance does not replace the hit, so the older
    // collider wins a tie.
    if (!touch || touch->distance > sweep.distance || (first && touch->distance >= first->distance)) continue;
    first = {collider, collider->Self(), sweep.origin + sweep.direction * touch->distance, touch->normal,
             touch->distance};
  }
  return first;
}

}  // namespace engine
