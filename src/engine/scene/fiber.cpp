/*
 * Runs a task as a fiber that resumes its innermost coroutine whenever the wait it parked on is
 * over. An awaitable's `await_suspend` stores the coroutine and an alarm in the fiber through
 * `Park`, and `StepIfDue` later checks that alarm and resumes. Awaited tasks inherit the fiber and
 * hand control back to their caller when they finish.
 */
#include "engine/scene/fiber.h"

#include "engine/core/clock.h"
#include "engine/core/fault.h"

namespace engine {
namespace {

/// Sums of frame times miss a round number of seconds by a hair, which must not cost a frame.
constexpr double kTimeSlack = 1e-5;

void ParkUntil(Task::Frame frame, Alarm alarm) {
  // Even a wait of zero seconds begun in frame 10 goes on in frame 11 at the earliest.
  if (alarm.phase == TaskPhase::kFrame) alarm.frame = Clock().Frame() + 1;
  frame.promise().fiber->Park(frame, std::move(alarm));
}

}  // namespace

Fiber::Fiber(Task task, Ref<Tracked> owner)
    : task_(std::move(task)), owner_(owner), innermost_(task_.frame_) {
  // The promise keeps this address, and awaits park through it, so it must be set before the first
  // step.
  innermost_.promise().fiber = this;
}

void Fiber::Step() {
  innermost_.resume();
  if (task_.frame_.done()) End();
}

void Fiber::StepIfDue(TaskPhase phase) {
  if (alarm_.phase != phase || !IsAlive()) return;
  // This comes before the alarm is tested because it may end the fiber or put an alarm that is
  // already due in place of the old one.
  DropFramesOfDeadObjects();
  const GameClock& clock = Clock();
  if (ended_ || clock.Frame() < alarm_.frame || clock.Now() + kTimeSlack < alarm_.time ||
      clock.UnscaledNow() + kTimeSlack < alarm_.unscaledTime) {
    return;
  }
  try {
    if (!alarm_.condition || alarm_.condition()) Step();
  } catch (const std::exception& error) {
    RecordFault(error.what());
    End();
  }
}

void Fiber::Park(Task::Frame innermost, Alarm alarm) {
  innermost_ = innermost;
  alarm_ = std::move(alarm);
}

// An awaited member task whose object has died counts as finished, and its caller goes on.
void Fiber::DropFramesOfDeadObjects() {
  // The walk goes on to the outermost task: if A awaits B and B awaits C, a dead object of B's
  // skips C as well and resumes A.
  for (Task::Frame frame = innermost_; frame; frame = frame.promise().caller) {
    const Task::promise_type& promise = frame.promise();
    if (!promise.isMember || promise.self) continue;
    if (!promise.caller) return End();
    Park(promise.caller, {});
  }
}

Task::Frame Task::await_suspend(Frame caller) {
  frame_.promise().caller = caller;
  frame_.promise().fiber = caller.promise().fiber;
  return frame_;
}

std::coroutine_handle<> Task::ReturnToCaller::await_suspend(Frame frame) noexcept {
  const Frame caller = frame.promise().caller;
  if (caller) return caller;
  return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
  Guarded([] { throw; });
  // Without a caller, `ReturnToCaller` resumes nothing, so a fault in an awaited task ends the
  // whole chain.
  caller = {};
  fiber->End();
}

void Seconds::await_suspend(Task::Frame frame) const { ParkUntil(frame, {.time = Clock().Now() + length}); }

void UnscaledSeconds::await_suspend(Task::Frame frame) const {
  ParkUntil(frame, {.unscaledTime = Clock().UnscaledNow() + length});
}

void NextFrame::await_suspend(Task::Frame frame) const { ParkUntil(frame, {}); }

void EndOfFrame::await_suspend(Task::Frame frame) const {
  ParkUntil(frame, {.phase = TaskPhase::kEndOfFrame});
}

void NextPhysicsStep::await_suspend(Task::Frame frame) const {
  ParkUntil(frame, {.phase = TaskPhase::kPhysics});
}

void Until::await_suspend(Task::Frame frame) { ParkUntil(frame, {.condition = std::move(condition)}); }

bool TaskHandle::IsRunning() const { return fiber_ && fiber_->IsAlive(); }

void TaskHandle::Stop() const {
  if (fiber_) fiber_->End();
}

Until TaskHandle::operator co_await() const {
  // The condition holds a copy of the handle, so the wait doesn't depend on the original. A
  // stopped task also counts as finished.
  return Until([*this] { return !IsRunning(); });
}

}  // namespace engine
