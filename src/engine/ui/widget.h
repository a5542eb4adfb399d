#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace engine {

/// Takes the touches that begin within its object's `Size`, unless another widget is in front of it.
/// A bare one only blocks. Images and texts never take a touch.
class Widget : public Behaviour {
 public:
  /// One that is not interactable still blocks; one that is not enabled lets touches through.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// A finger is holding it down.
  bool IsPressed() const { return pressed_; }

  /// Whether a touch at this point of the world falls on it, whatever may be in front.
  bool Contains(Vec2 point) const;
  /// Whether a tap on it does anything.
  virtual bool AnswersTaps() const { return false; }

  /// The live widgets, in no particular order.
  static const std::vector<Ref<Widget>>& AllLive();

  /// The touch area is at least this large, however small the object.
  Vec2 leastSize;
  /// For skins: raised whenever something that shows has changed.
  Event<> onLookChange;

 protected:
  virtual bool ContainsLocal(Vec2 point) const;
  void OnEnable() override;
  void OnDisable() override;

  // Only while it is interactable. Points are in the world.
  virtual void OnFingerAt(Vec2 /*point*/) {}
  virtual void OnTap() {}
  /// Whether a drag that begins on it is its own, rather than that of a scroll view round it.
  virtual bool KeepsDrags() const { return false; }

 private:
  friend class TouchRouter;
  void SetPressed(bool pressed);

  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
