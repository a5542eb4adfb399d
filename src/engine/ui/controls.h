#pragma once

// The controls' behaviour only: what they look like is up to whoever listens to `onLookChange`.

#include "engine/ui/widget.h"

namespace engine {

class Button final : public Widget {
 public:
  bool AnswersTaps() const override { return IsInteractable(); }

  Event<> onClick;

 private:
  void OnTap() override { onClick.Raise(); }
};

class Toggle final : public Widget {
 public:
  explicit Toggle(bool on = false) : on_(on) {}

  bool IsOn() const { return on_; }
  /// Raises `onChange` when it is a change.
  void SetOn(bool on);
  void SetOnSilently(bool on);
  bool AnswersTaps() const override { return IsInteractable(); }

  Event<bool> onChange;

 private:
  void OnTap() override { SetOn(!on_); }

  bool on_;
};

/// A value from 0 at the object's left end to `Most` at its right. Disabled, it is a progress bar.
class Slider final : public Widget {
 public:
  explicit Slider(float most = 1) : most_(most) {}

  float Value() const { return value_; }
  /// Clamps the value, and raises `onChange` when it is a change.
  void SetValue(float value);
  void SetValueSilently(float value);
  float Most() const { return most_; }
  void SetMost(float most);
  float Fraction() const { return most_ > 0 ? value_ / most_ : 0; }
  bool AnswersTaps() const override { return IsInteractable(); }

  Event<float> onChange;

 private:
  void OnFingerAt(Vec2 point) override;
  bool KeepsDrags() const override { return true; }

  float value_ = 0;
  float most_;
};

}  // namespace engine
