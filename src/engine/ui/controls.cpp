/*
 * Stores the state of toggles and sliders, raising `onLookChange` before `onChange`.
 */
#include "engine/ui/controls.h"

#include <algorithm>

namespace engine {

void Toggle::SetOn(bool on) {
  if (on_ == on) return;
  SetOnSilently(on);
  onChange.Raise(on);
}

void Toggle::SetOnSilently(bool on) {
  on_ = on;
  onLookChange.Raise();
}

void Slider::SetValue(float value) {
  const float before = value_;
  SetValueSilently(value);
  if (value_ != before) onChange.Raise(value_);
}

void Slider::SetValueSilently(float value) {
  value_ = value > 0 ? std::min(value, most_) : 0;  // What is not a number counts as 0.
  onLookChange.Raise();
}

void Slider::SetMost(float most) {
  most_ = std::max(most, 0.f);
  // Brings the value under a lowered limit: 8 of 10 becomes 5 when the limit drops to 5, and
  // `onChange` is raised.
  SetValue(value_);
}

void Slider::OnFingerAt(Vec2 point) {
  // The local x runs from minus half the width to plus half, so a quarter of the way along gives
  // -0.25 + 0.5 = 0.25 of `most_`.
  SetValue(most_ * (Self()->ToWorld().InversePoint(point).x / Self()->Size().x + 0.5f));
}

}  // namespace engine
