#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/task.h"

namespace engine {

/// The points of a frame at which waiting tasks go on.
enum class TaskPhase { kPhysics, kFrame, kTweens, kEndOfFrame };

/// What a task waits for.
struct Alarm {
  TaskPhase phase = TaskPhase::kFrame;
  double time = 0;
  double unscaledTime = 0;
  std::int64_t frame = 0;
  std::function<bool()> condition;
};

/// One running task, with the chain of tasks that it awaits.
class Fiber final : public Tracked {
 public:
  Fiber(Task task, Ref<Tracked> owner);

  bool IsAlive() const { return !ended_ && owner_; }
  bool BelongsTo(const Tracked* owner) const { return owner_.Peek() == owner; }
  /// A fiber that is in the middle of a step runs on to its next wait.
  void End() { ended_ = true; }

  void Step();
  void StepIfDue(TaskPhase phase);
  void Park(Task::Frame innermost, Alarm alarm);

 private:
  void DropFramesOfDeadObjects();

  Task task_;
  Ref<Tracked> owner_;
  Task::Frame innermost_;
  Alarm alarm_;
  bool ended_ = false;
};

}  // namespace engine
