#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {

/// Gives the started behaviours their turns, by `Order` and then by age.
class BehaviourLoop {
 public:
  void QueueStart(Ref<Behaviour> behaviour) { waiting_.push_back(behaviour); }
  /// Also starts whatever those starts bring to life.
  void RunStarts();

  void PhysicsStep() { Turn(stepping_, &Behaviour::PhysicsStep, Behaviour::kPhysicsStep); }
  void Update() { Turn(updating_, &Behaviour::Update, Behaviour::kUpdate); }
  void LateUpdate() { Turn(lateUpdating_, &Behaviour::LateUpdate, Behaviour::kLateUpdate); }
  void DebugGui() { Turn(debugging_, &Behaviour::OnDebugGui, Behaviour::kDebugGui); }

  /// For the app's pause, resume and quit.
  void Broadcast(void (Behaviour::*callback)());
  void ForgetDestroyed();

 private:
  struct Entry {
    int order;
    Ref<Behaviour> behaviour;
  };
  using List = std::vector<Entry>;

  void Start(Behaviour& behaviour);
  static void Turn(List& list, void (Behaviour::*callback)(), int idleBit);

  std::vector<Ref<Behaviour>> waiting_;
  List started_, stepping_, updating_, lateUpdating_, debugging_;
};

}  // namespace engine
