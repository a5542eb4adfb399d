#include "engine/scene/behaviour_loop.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace engine {

void BehaviourLoop::RunStarts() {
  while (!waiting_.empty()) {
    auto batch = std::exchange(waiting_, {});
    std::erase(batch, Ref<Behaviour>{});
    std::ranges::stable_sort(batch, {}, [](const Ref<Behaviour>& behaviour) { return behaviour->Order(); });
    for (const Ref<Behaviour>& behaviour : batch) {
      if (behaviour->IsLive() && !behaviour->started_) Start(*behaviour);
    }
  }
}

void BehaviourLoop::Start(Behaviour& behaviour) {
  behaviour.started_ = true;
  const Entry entry{behaviour.Order(), &behaviour};
  for (List* list : {&started_, &stepping_, &updating_, &lateUpdating_, &debugging_}) {
    list->insert(std::ranges::upper_bound(*list, entry.order, {}, &Entry::order), entry);
  }
  bool started = false;
  Guarded([&] {
    behaviour.Start();
    started = true;
  });
  // As with a wake that faulted, what the start left half-made is never updated: the scene goes on without
  // it.
  if (!started) behaviour.Remove();
}

// The lists grow only in `RunStarts`, so a callback can't disturb this loop.
void BehaviourLoop::Turn(List& list, void (Behaviour::*callback)(), int idleBit) {
  std::size_t kept = 0;
  for (const Entry& entry : list) {
    Behaviour* behaviour = entry.behaviour.Peek();
    if (!behaviour) continue;
    if (behaviour->IsLive()) Guarded([&] { (behaviour->*callback)(); });
    if (!(behaviour->idle_ & idleBit)) list[kept++] = entry;
  }
  list.resize(kept);
}

void BehaviourLoop::Broadcast(void (Behaviour::*callback)()) {
  for (const Entry& entry : started_) {
    Behaviour* behaviour = entry.behaviour.Peek();
    if (behaviour && behaviour->Self()->IsShown()) Guarded([&] { (behaviour->*callback)(); });
  }
}

void BehaviourLoop::ForgetDestroyed() {
  for (List* list : {&started_, &debugging_}) {
    std::erase_if(*list, [](const Entry& entry) { return !entry.behaviour; });
  }
}

}  // namespace engine
