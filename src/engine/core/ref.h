#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace engine {

/// Base of everything that a `Ref` can point at. Main thread only.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

 private:
  friend class RefBase;
  std::uint32_t slot_;
};

/// The untyped half of a `Ref`: an index into one process-wide table, and that slot's generation.
class RefBase {
 public:
  explicit operator bool() const { return Target() != nullptr; }

  /// All empty references are equal, whatever they once pointed at.
  bool operator==(const RefBase& other) const { return Target() == other.Target(); }

 protected:
  RefBase() = default;
  explicit RefBase(const Tracked* target)
      : slot_(target ? target->slot_ : 0), generation_(slots_[slot_].generation) {}

  [[gnu::always_inline]] Tracked* Target() const {
    const Slot& slot = slots_[slot_];
    return slot.generation == generation_ ? slot.target : nullptr;
  }
  [[noreturn]] static void FailEmpty();

 private:
  friend class Tracked;
  struct Slot {
    Tracked* target = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t nextFree = 0;
  };
  struct Table;
  static Slot* slots_;  // Slot 0 stays empty for good.

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

/// A reference that reads as empty once its target is gone. Using an empty one is a fault.
/// Copy it freely; `T` need only be declared until it is used.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target) {}
  template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
  Ref(const Ref<Derived>& other) : RefBase(other) {}

  [[gnu::always_inline]] T* operator->() const {
    Tracked* target = Target();
    if (!target) FailEmpty();
    return static_cast<T*>(target);
  }
  [[gnu::always_inline]] T& operator*() const { return *operator->(); }

  /// Null when empty. The pointer is good until the end of the frame: never keep it across a wait.
  T* Peek() const { return static_cast<T*>(Target()); }
};

}  // namespace engine
