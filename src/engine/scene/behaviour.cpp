/*
 * Ties a behaviour's tasks, delayed calls and start to the current world.
 */
#include "engine/scene/behaviour.h"

#include "engine/scene/world.h"

namespace engine {

TaskHandle Behaviour::Run(Task task) {
  hasRunTasks_ = true;
  const TaskHandle handle = World::Current().Tasks().Start(std::move(task), this);
  // If the object is hidden by now, no further `OnHidden` will come to stop the task.
  if (!Self()->IsShown()) handle.Stop();
  return handle;
}

void Behaviour::StopTasks() {
  if (std::exchange(hasRunTasks_, false)) World::Current().Tasks().StopTasksOf(this);
}

void Behaviour::After(double seconds, std::function<void()> call) {
  World::Current().Tasks().CallAfter(seconds, {this, std::move(call)});
}

void Behaviour::CancelDelayedCalls() { World::Current().Tasks().CancelCallsOf(this); }

void Behaviour::OnLiveChanged() {
  // It may be queued twice before starting; `RunStarts` skips those already started.
  if (IsLive() && !started_) World::Current().Loop().QueueStart(this);
}

void Behaviour::OnHidden() { StopTasks(); }

}  // namespace engine
