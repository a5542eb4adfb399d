#pragma once

// Tweens go on while their object is hidden and end with it. A new tween of a property replaces the
// running one, whose `done` is then not called. The handle can be awaited or stopped.

#include <functional>

#include "engine/animation/ease.h"
#include "engine/core/callback.h"
#include "engine/scene/object.h"
#include "engine/scene/task.h"

namespace engine {

class Visual;

struct Timing {
  float seconds = 0.3f;
  Ease ease = Ease::kLinear;
  /// The start value is taken when the delay is over.
  float delay = 0;
  Action done;
  bool ignoresTimeScale = false;
};

TaskHandle TweenPosition(Node object, Vec2 to, Timing timing);
TaskHandle TweenLocalPosition(Node object, Vec2 to, Timing timing);
TaskHandle TweenScale(Node object, Vec2 to, Timing timing);
TaskHandle TweenRotation(Node object, float toLocalDegrees, Timing timing);
TaskHandle TweenOpacity(Node object, float to, Timing timing);
TaskHandle TweenColor(Ref<Visual> visual, Color to, Timing timing);
void StopTweens(Node object);

/// For use in a task: calls `step` now and every frame with the eased progress, the last time with 1.
Task Animate(float seconds, Ease ease, std::function<void(float)> step);

}  // namespace engine
