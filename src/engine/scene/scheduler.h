#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/fiber.h"

namespace engine {

/// Keeps the running tasks and the delayed calls, and wakes them in the order in which they were made.
class Scheduler {
 public:
  /// Runs the first step. The task lives no longer than `owner`.
  TaskHandle Start(Task task, Ref<Tracked> owner);
  void StopTasksOf(const Tracked* owner);
  /// Tasks that are started meanwhile wait for the next call.
  void Resume(TaskPhase phase);

  void CallAfter(double seconds, Action action);
  void CancelCallsOf(const Tracked* owner);
  void MakeDueCalls();

  /// Frees what has ended. Never called from inside a task.
  void Sweep();

 private:
  struct DelayedCall {
    double due;
    Action action;
  };

  std::vector<std::unique_ptr<Fiber>> fibers_;
  std::vector<DelayedCall> calls_;
  int startsUnderWay_ = 0;
};

}  // namespace engine
