#pragma once

#include <cstdint>

#include "engine/core/callback.h"
#include "engine/scene/object.h"
#include "engine/scene/task.h"

namespace engine {

class Collider;

/// A component with game code. Besides `Wake`, `OnEnable`, `OnDisable` and `OnDestroy` it gets the
/// callbacks below. An override never calls the empty default, which takes the behaviour off that list.
class Behaviour : public Component {
 public:
  /// Starts a task; its first step runs inside this call. It ends at its next wait once this object is
  /// hidden or destroyed, but goes on while the behaviour is merely disabled.
  TaskHandle Run(Task task);
  void StopTasks();

  /// A delayed call. Unlike a task it still fires when the object is hidden.
  void After(double seconds, std::function<void()> call);
  template <class Derived>
  void After(double seconds, void (Derived::*method)()) {
    After(seconds, [this, method] { (static_cast<Derived*>(this)->*method)(); });
  }
  void CancelDelayedCalls();

  // Contacts reach disabled behaviours too.
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  /// A finger went down on, or went down and up on, a pressable collider of this object.
  virtual void OnPressDown() {}
  virtual void OnClick() {}

  // These reach every started behaviour whose object is shown.
  virtual void OnAppPause() {}
  virtual void OnAppResume() {}
  virtual void OnAppQuit() {}

 protected:
  /// Once, before the first update. A behaviour whose start faults is removed, and never updated.
  virtual void Start() {}
  virtual void PhysicsStep() { idle_ |= kPhysicsStep; }
  virtual void Update() { idle_ |= kUpdate; }
  virtual void LateUpdate() { idle_ |= kLateUpdate; }
  virtual void OnDebugGui() { idle_ |= kDebugGui; }

 private:
  friend class BehaviourLoop;
  friend class World;
  enum : std::uint8_t { kPhysicsStep = 1, kUpdate = 2, kLateUpdate = 4, kDebugGui = 8 };

  void OnLiveChanged() final;
  void OnHidden() final;

  std::uint8_t idle_ = 0;
  bool started_ = false;
  bool hasRunTasks_ = false;
};

}  // namespace engine
