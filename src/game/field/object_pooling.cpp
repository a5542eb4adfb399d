/*
 * Keeps one list of reusable objects per ParticleType, each entry marked as lent or free. An
 * entry's place in its list is also the index stored on the object's ObjectPoolingElement, and
 * through that index the element later frees its own entry. BallExplParticleFunction lends the
 * first free entry and grows the list when there is none.
 */
#include "game/field/object_pooling.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace glimtor {

void _ObjectPooling::Wake() {
  if (Instance) {
    Remove();
  } else {
    Instance = this;
  }
}

void _ObjectPooling::Start() {
  for (Pool& pool : pools_) {
    for (const Node child : pool.parent->Children()) Enter(pool, child);
    for (int i = 0; i < pool.startCount; ++i) Grow(pool);
  }
}

Node _ObjectPooling::Grow(Pool& pool) {
  Node object;
  Assemble([&] {
    object = Instantiate(pool.prefab, {.parent = pool.parent});
    // A free score text stays shown, with nothing written on it.
    object->SetActive(object->Get<ObjectPoolingElement>()->ptype == ParticleType::scoreText);
  });
  Enter(pool, object);
  return object;
}

void _ObjectPooling::Enter(Pool& pool, Node object) {
  // Taken before the push, so it equals the new entry's place; entries are never removed, which
  // keeps it valid.
  const int index = static_cast<int>(pool.checkList.size());
  pool.checkList.push_back({.poolCheckObject = object, .index = index});
  object->Get<ObjectPoolingElement>()->SetParticlePoolIndex(index, false);
}

Node _ObjectPooling::BallExplParticleFunction(Vec2 position, ParticleType type) {
  Pool& pool = PoolOf(type);
  const auto spare = std::ranges::find(pool.checkList, false, &PoolCheck::isInUse);
  const Node object = spare != pool.checkList.end() ? spare->poolCheckObject : Grow(pool);
  const Ref<ObjectPoolingElement> element = object->Get<ObjectPoolingElement>();
  // Goes by index, not through `spare`, which points at no entry once Grow has run.
  SetIsInUseByIndexParticle(element->particlePoolIndex, true, type);
  object->SetPosition(position);
  object->SetRotation(0);
  object->Show();
  if (type == ParticleType::scoreText) {
    // A score text is not hidden when it is handed back, so its clip and timer start here and not
    // in OnEnable.
    object->FindInChildren<Animator>()->Play();
    element->Run(element->DisableScoreObjectFromOtherScripts());
  }
  return object;
}

void _ObjectPooling::SetIsInUseByIndexParticle(int index, bool inUse, ParticleType type) {
  if (index != -1) PoolOf(type).checkList.at(index).isInUse = inUse;
}

}  // namespace glimtor
