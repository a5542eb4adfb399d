/*
 * Runs tasks and delayed calls by index, over lists that may grow meanwhile. Ending a task or
 * cancelling a call leaves its entry in place, so the indices hold until `Sweep` removes the dead
 * ones. `Sweep` must therefore not run during `Resume` or `MakeDueCalls`.
 */
#include "engine/scene/scheduler.h"

#include "engine/core/clock.h"
#include "engine/core/fault.h"

namespace engine {
namespace {

constexpr int kDeepestStart = 200;

}  // namespace

TaskHandle Scheduler::Start(Task task, Ref<Tracked> owner) {
  // This counts starts nested in one another, not running tasks: the count falls again once the
  // first step returns.
  if (startsUnderWay_ == kDeepestStart) Fail("tasks start each other without end");
  Fiber* fiber = fibers_.emplace_back(std::make_unique<Fiber>(std::move(task), owner)).get();
  ++startsUnderWay_;
  fiber->Step();
  --startsUnderWay_;
  return TaskHandle(fiber);
}

void Scheduler::StopTasksOf(const Tracked* owner) {
  for (const auto& fiber : fibers_) {
    if (fiber->BelongsTo(owner)) fiber->End();
  }
}

void Scheduler::Resume(TaskPhase phase) {
  for (std::size_t i = 0, count = fibers_.size(); i < count; ++i) fibers_[i]->StepIfDue(phase);
}

void Scheduler::CallAfter(double seconds, Action action) {
  calls_.push_back({Clock().Now() + seconds, std::move(action)});
}

void Scheduler::CancelCallsOf(const Tracked* owner) {
  for (DelayedCall& call : calls_) {
    if (call.action.BelongsTo(owner)) call.action = {};
  }
}

void Scheduler::MakeDueCalls() {
  for (std::size_t i = 0, count = calls_.size(); i < count; ++i) {
    // The action is moved out before it runs, since a `CallAfter` from inside it may reallocate
    // `calls_`.
    if (calls_[i].due <= Clock().Now()) Guarded(std::exchange(calls_[i].action, {}));
  }
}

void Scheduler::Sweep() {
  std::erase_if(fibers_, [](const auto& fiber) { return !fiber->IsAlive(); });
  std::erase_if(calls_, [](const DelayedCall& call) { return !call.action; });
}

}  // namespace engine
