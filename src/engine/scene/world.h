#pragma once

#include <vector>

#include "engine/scene/behaviour_loop.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/object_index.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scheduler.h"

namespace engine {

/// Owns every object of one launch. There is one at a time; game code reaches it through `scene.h`.
class World {
 public:
  explicit World(Catalogue catalogue);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  static World& Current() { return *current_; }

  const Catalogue& Contents() const { return catalogue_; }
  const std::vector<Node>& Roots() const { return roots_; }
  int ObjectCount() const { return objectCount_; }
  ObjectIndex& Index() { return index_; }
  BehaviourLoop& Loop() { return loop_; }
  Scheduler& Tasks() { return tasks_; }
  SceneLoader& Scenes() { return scenes_; }

  Node Create(std::string_view name, Object* parent);
  void Assemble(const std::function<void()>& build);
  /// Wakes, enables or disables the components, now or when the assembly under way is done.
  void Refresh(std::vector<Ref<Component>> components);

  void Doom(Node object) { doomedObjects_.push_back(object); }
  void Doom(Ref<Component> component) { doomedComponents_.push_back(component); }
  void DestroyDoomed();
  /// Destroys every root that is not kept across scenes.
  void DestroyScene();
  void DestroyEverything();

  bool quitRequested = false;

 private:
  friend class Object;

  void SayFarewell(Object& object);
  void Free(Object& object);

  static inline World* current_ = nullptr;

  Catalogue catalogue_;
  std::vector<Node> roots_;
  int objectCount_ = 0;
  ObjectIndex index_;
  BehaviourLoop loop_;
  Scheduler tasks_;
  SceneLoader scenes_{*this};

  int assemblies_ = 0;
  std::vector<Ref<Component>> heldBack_;
  std::vector<Node> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace engine
