#pragma once

// Tasks: coroutines that wait for time to pass.
//
//     Task Door::Slam(float delay) {        Run(Slam(0.5f));        // starts it, and goes on
//       co_await Seconds{delay};            co_await Slam(0.5f);    // inside a task: waits for its end
//       Self()->Hide();
//     }
//
// A task outlives the call that made it. So take parameters by value (no references, no views), never
// make a task of a capturing lambda, and keep `Ref`s, not pointers, across a wait. `this` is safe: a
// member task ends by itself when its behaviour is destroyed, whoever runs it.

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

class Fiber;

/// Does nothing until it is run or awaited.
class [[nodiscard]] Task {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) noexcept;
  };

  struct promise_type {
    promise_type() = default;
    template <class... Args>
    explicit promise_type(Tracked& object, Args&...) : self(&object), isMember(true) {}

    Task get_return_object() { return Task(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Fiber* fiber = nullptr;
    Frame caller;
    Ref<Tracked> self;
    bool isMember = false;
  };

  Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Task() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller);
  void await_resume() const {}

 private:
  friend class Fiber;
  explicit Task(Frame frame) : frame_(frame) {}

  Frame frame_;
};

namespace detail {
struct Wait {
  bool await_ready() const { return false; }
  void await_resume() const {}
};
}  // namespace detail

/// Game seconds, and at least until the next frame.
struct Seconds : detail::Wait {
  explicit Seconds(double length) : length(length) {}
  void await_suspend(Task::Frame frame) const;
  double length;
};

/// Seconds that ignore the time scale.
struct UnscaledSeconds : detail::Wait {
  explicit UnscaledSeconds(double length) : length(length) {}
  void await_suspend(Task::Frame frame) const;
  double length;
};

struct NextFrame : detail::Wait {
  void await_suspend(Task::Frame frame) const;
};

/// After this frame is drawn.
struct EndOfFrame : detail::Wait {
  void await_suspend(Task::Frame frame) const;
};

/// After the next physics step and its contacts.
struct NextPhysicsStep : detail::Wait {
  void await_suspend(Task::Frame frame) const;
};

/// Asks now, and then once a frame.
struct Until : detail::Wait {
  explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
  bool await_ready() const { return condition(); }
  void await_suspend(Task::Frame frame);
  std::function<bool()> condition;
};

/// A task that was started. Awaiting the handle waits for its end, however that comes.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(Ref<Fiber> fiber) : fiber_(fiber) {}

  bool IsRunning() const;
  void Stop() const;
  Until operator co_await() const;

 private:
  Ref<Fiber> fiber_;
};

}  // namespace engine
