#pragma once

#include "engine/core/ref.h"

namespace engine {

class Object;
class Visual;
using Node = Ref<Object>;

/// A part of an object. The object owns it; everybody else holds a `Ref`.
class Component : public Tracked {
 public:
  /// The object that carries this component. Not yet known inside the constructor.
  Object* Self() const { return object_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, and its object is shown.
  bool IsLive() const { return live_; }
  /// Asks the processor to fetch the first lines of the component, where its own state and that of most
  /// kinds lies, ahead of a walk over many components.
  void Fetch() const {
    constexpr int kLine = 64, kLines = 4;
    const auto* at = reinterpret_cast<const char*>(this);
    for (int line = 0; line < kLines; ++line) __builtin_prefetch(at + line * kLine);
  }

  /// Disables this component now and removes it from its object at the end of the frame.
  void Remove();

  /// Place in the order of wake, start and update: lower is earlier, equals go by age.
  virtual int Order() const { return 0; }

  /// Spares the renderer a cast of every component in every frame.
  virtual const Visual* AsVisual() const { return nullptr; }

 protected:
  /// Once, when the object is first shown, even if this component is disabled. A component whose wake
  /// faults is removed unseen: nothing else of it is called, `OnDestroy` neither.
  virtual void Wake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  /// Only for a component that has woken.
  virtual void OnDestroy() {}

  /// The object's place in the world, or its layer, changed; not repeated until the place was read again.
  virtual void OnMoved() {}

 private:
  friend class Object;
  friend class World;

  /// Runs the callbacks that bring `live_` into line with the object and `enabled_`.
  void Refresh();
  virtual void OnLiveChanged() {}
  virtual void OnHidden() {}

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
  bool removed_ = false;
};

}  // namespace engine
