/*
 * Creates objects, refreshes their components and destroys them in stages. Components handed in
 * while an assembly is under way are held back and refreshed together when the outermost one ends.
 * Doomed objects wait in a list until `DestroyDoomed`, which lets a whole batch say farewell
 * before it frees the first.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace engine {
namespace {

int CountObjects(const Object& object) {
  int count = 1;
  for (const Node& child : object.Children()) count += CountObjects(*child);
  return count;
}

}  // namespace

World::World(Catalogue catalogue) : catalogue_(std::move(catalogue)) { current_ = this; }

World::~World() {
  // Runs while `current_` still points here, as farewells may reach the world through `Current`.
  DestroyEverything();
  current_ = nullptr;
}

Node World::Create(std::string_view name, Object* parent) {
  auto* object = new Object(name);
  ++objectCount_;
  object->parent_ = parent;
  object->Siblings().push_back(object);
  object->RefreshShown();
  return object;
}

void World::Assemble(const std::function<void()>& build) {
  ++assemblies_;
  Guarded(build);
  // The count is back at 0 and the list emptied before anything wakes, so what is added during the
  // waking is refreshed at once. Of two nested assemblies the inner one lowers the count from 2 to
  // 1 and wakes nothing.
  if (--assemblies_ == 0) Refresh(std::exchange(heldBack_, {}));
}

void World::Refresh(std::vector<Ref<Component>> components) {
  if (assemblies_ > 0) {
    heldBack_.insert(heldBack_.end(), components.begin(), components.end());
    return;
  }
  // Stable, so that components of equal `Order` keep the sequence in which they were handed in.
  std::ranges::stable_sort(components, {},
                           [](const Ref<Component>& component) { return component->Order(); });
  for (const Ref<Component>& component : components) component->Refresh();
}

void World::DestroyDoomed() {
  if (doomedObjects_.empty() && doomedComponents_.empty()) return;
  // Farewells may doom more, so this repeats until both lists stay empty.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents_, {})) {
      // Empty when the component was doomed twice and is already gone.
      if (!component) continue;
      if (std::exchange(component->awake_, false)) Guarded([&] { component->OnDestroy(); });
      std::erase_if(component->Self()->components_,
                    [&](const auto& owned) { return owned.get() == component.Peek(); });
    }
    // All say farewell before any is freed, so that they can still reach each other.
    const std::vector<Node> objects = std::exchange(doomedObjects_, {});
    for (const Node& object : objects) {
      if (object) SayFarewell(*object);
    }
    for (const Node& object : objects) {
      if (object) Free(*object);
    }
  }
  loop_.ForgetDestroyed();
}

// The objects stay findable meanwhile: a behaviour that is disabled by a scene change may look for others.
void World::SayFarewell(Object& object) {
  for (const Ref<Component>& component : object.AllInChildren<Component>()) {
    component->SetEnabled(false);
    // Cleared as it is read, so that the second farewell from `Free` does not call `OnDestroy`
    // again.
    if (std::exchange(component->awake_, false)) Guarded([&] { component->OnDestroy(); });
  }
}

void World::Free(Object& object) {
  std::vector<Ref<Component>> silenced;
  SayFarewell(object);  // To whatever the first farewells attached to it.
  object.active_ = false;
  object.SpreadShown(silenced);
  std::erase(object.Siblings(), Node(&object));
  objectCount_ -= CountObjects(object);
  delete &object;
}

void World::DestroyScene() {
  for (const Node& root : roots_) {
    if (!root->kept_) root->Destroy();
  }
  DestroyDoomed();
  tasks_.Sweep();
}

void World::DestroyEverything() {
  DestroyScene();
  // Kept roots outlast the first pass. The loop repeats because farewells may create new roots.
  while (!roots_.empty()) {
    for (const Node& root : roots_) root->kept_ = false;
    DestroyScene();
  }
}

}  // namespace engine
