/*
 * Runs each tween as a task that writes one property step by step. The public functions go through
 * Begin, which keeps one handle per property in a component on the object, stops the handle there
 * and starts RunTween in its place. World and local position share a slot, so either replaces the
 * other. Animate is a plain task outside those slots, so StopTweens does not reach it.
 */
#include "engine/animation/tween.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/render/visual.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

enum Property { kPosition, kScale, kRotation, kOpacity, kColor, kPropertyCount };

/// Owns the tweens of one object.
class Tweens final : public Component {
 public:
  std::array<TaskHandle, kPropertyCount> running;
};

struct NextTweenStep : detail::Wait {
  void await_suspend(Task::Frame frame) const {
    frame.promise().fiber->Park(frame, {.phase = TaskPhase::kTweens});
  }
};

template <class Value, class Get, class Set>
Task RunTween(Value to, Timing timing, Get get, Set set) {
  const auto delta = [&] { return timing.ignoresTimeScale ? Clock().UnscaledDelta() : Clock().Delta(); };
  for (float waited = 0; waited < timing.delay; waited += delta()) co_await NextTweenStep{};
  const Value from = get();
  float elapsed = 0;
  do {
    // Waits before the first write, so even a tween of 0 seconds lands one step later. It then
    // sets `to` directly, without dividing by 0.
    co_await NextTweenStep{};
    elapsed += delta();
    set(elapsed >= timing.seconds ? to : Lerp(from, to, Eased(timing.ease, elapsed / timing.seconds)));
  } while (elapsed < timing.seconds);
  timing.done();
}

template <class Target, class Value, class Get, class Set>
TaskHandle Begin(Node object, Property property, Ref<Target> target, Value to, Timing timing, Get get,
                 Set set) {
  Ref<Tweens> tweens = object->Find<Tweens>();
  if (!tweens) tweens = object->Add<Tweens>();
  // Stopped before the new one starts, so that two tweens never write the same property in turn.
  tweens->running[property].Stop();
  // The lambdas capture by value because the task outlives this call.
  Task task = RunTween(
      to, std::move(timing), [=] { return std::invoke(get, *target); },
      [=](Value value) { std::invoke(set, *target, value); });
  return tweens->running[property] = World::Current().Tasks().Start(std::move(task), target);
}

}  // namespace

TaskHandle TweenPosition(Node object, Vec2 to, Timing timing) {
  return Begin(object, kPosition, object, to, std::move(timing), &Object::Position, &Object::SetPosition);
}

TaskHandle TweenLocalPosition(Node object, Vec2 to, Timing timing) {
  return Begin(object, kPosition, object, to, std::move(timing), &Object::LocalPosition,
               &Object::SetLocalPosition);
}

TaskHandle TweenScale(Node object, Vec2 to, Timing timing) {
  return Begin(object, kScale, object, to, std::move(timing), &Object::LocalScale,
               [](Object& target, Vec2 scale) { target.SetLocalScale(scale); });
}

TaskHandle TweenRotation(Node object, float toLocalDegrees, Timing timing) {
  // Angles are blended as plain numbers: from 350 to 10 the object turns back by 340 degrees, not
  // forward by 20.
  return Begin(object, kRotation, object, toLocalDegrees, std::move(timing), &Object::LocalRotation,
               &Object::SetLocalRotation);
}

TaskHandle TweenOpacity(Node object, float to, Timing timing) {
  return Begin(object, kOpacity, object, to, std::move(timing), &Object::Opacity, &Object::SetOpacity);
}

TaskHandle TweenColor(Ref<Visual> visual, Color to, Timing timing) {
  // std::invoke reads a data member through its pointer as it would call a getter, but writing one
  // needs the lambda.
  return Begin(visual->Self(), kColor, visual, to, std::move(timing), &Visual::color,
               [](Visual& target, Color color) { target.color = color; });
}

void StopTweens(Node object) {
  if (const Ref<Tweens> tweens = object->Find<Tweens>()) {
    // Slots that were never used hold default handles, so Stop must accept those.
    for (const TaskHandle& tween : tweens->running) tween.Stop();
  }
}

Task Animate(float seconds, Ease ease, std::function<void(float)> step) {
  // With 0 seconds the loop is skipped, and `step` is called once, with 1.
  for (float elapsed = 0; elapsed < seconds; elapsed += DeltaTime()) {
    step(Eased(ease, elapsed / seconds));
    co_await NextFrame{};
  }
  step(1);
}

}  // namespace engine
