#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

template <class Signature>
class Callback;

/// A function that is not called once its owner is gone:
///
///     {this, &Shop::OnAnswer}     {hub, &AnimationManager::Exit}     {this, [this](int n) { ... }}
///
/// A bare function has no owner and is always called, so it may capture only values and `Ref`s.
template <class... Args>
class Callback<void(Args...)> {
 public:
  Callback() = default;

  template <class Function>
    requires(std::is_invocable_v<Function&, Args...> && !std::is_same_v<Function, Callback>)
  Callback(Function function) : function_(std::move(function)) {}

  template <class Owner, class Function>
  Callback(Owner* owner, Function function) : owner_(owner), owned_(true) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      function_ = [owner, function](Args... args) {
        static_assert(std::is_void_v<decltype((owner->*function)(std::forward<Args>(args)...))>,
                      "a callback returns nothing; a task has to be given to Run");
        (owner->*function)(std::forward<Args>(args)...);
      };
    } else {
      function_ = std::move(function);
    }
  }

  template <class Owner, class Function>
  Callback(Ref<Owner> owner, Function function) : Callback(&*owner, std::move(function)) {}

  /// Whether a call would reach anybody.
  explicit operator bool() const { return function_ && (!owned_ || owner_); }
  bool BelongsTo(const Tracked* owner) const { return owned_ && owner_.Peek() == owner; }

  void operator()(Args... args) const {
    if (*this) function_(std::forward<Args>(args)...);
  }

 private:
  std::function<void(Args...)> function_;
  Ref<Tracked> owner_;
  bool owned_ = false;
};

using Action = Callback<void()>;

/// Listeners, called in the order in which they came. One whose owner is gone drops out by itself,
/// so a static `Event` with owned listeners carries nothing from one launch to the next.
template <class... Args>
class Event {
 public:
  using Listener = Callback<void(Args...)>;

  void Add(Listener listener) {
    std::erase_if(listeners_, [](const Listener& old) { return !old; });
    listeners_.push_back(std::move(listener));
  }
  void Remove(const Tracked* owner) {
    std::erase_if(listeners_, [owner](const Listener& listener) { return listener.BelongsTo(owner); });
  }
  bool HasListeners() const {
    return std::ranges::any_of(listeners_,
                               [](const Listener& listener) { return static_cast<bool>(listener); });
  }

  void Raise(Args... args) const {
    // A copy, since a listener may add or remove listeners.
    for (const Listener& listener : std::vector(listeners_)) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
