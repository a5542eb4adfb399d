#pragma once

#include <utility>

namespace engine {

/// Base of the values that `ResetLaunchState` puts back.
class LaunchState {
 public:
  LaunchState();
  LaunchState(const LaunchState&) = delete;
  LaunchState& operator=(const LaunchState&) = delete;
  virtual void Reset() = 0;

 protected:
  ~LaunchState() = default;
};

/// Called by the engine when a launch ends, so that the next one carries over nothing but the disk.
void ResetLaunchState();

/// A process-wide value that every launch finds as it was declared. For static storage only:
///
///     static inline PerLaunch<int> score;       score = 5;  *score += 1;  if (score > 3) ...
///
/// A static `Ref` needs no such wrapper, since its target dies with the launch.
template <class T>
class PerLaunch final : LaunchState {
 public:
  PerLaunch() : value_(), first_() {}
  explicit PerLaunch(T first) : value_(first), first_(std::move(first)) {}

  PerLaunch& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator const T&() const { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  void Reset() override { value_ = first_; }

  T value_;
  T first_;
};

}  // namespace engine
