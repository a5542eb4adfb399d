/*
 * Keeps keyframes sorted by time and blends between the two around a given time, using the later
 * one's ease.
 */
#include "engine/animation/curve.h"

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

Curve::Curve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& key : keys) AddKey(key);
}

void Curve::AddKey(Keyframe key) {
  keys_.insert(std::ranges::upper_bound(keys_, key.time, {}, &Keyframe::time), key);
}

float Curve::At(float time) const {
  if (keys_.empty()) return 0;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Keyframe::time);
  if (next == keys_.begin()) return next->value;
  const Keyframe& last = next[-1];
  if (next == keys_.end()) return last.value;
  // `next` lies strictly after `time` and `last` does not, so the divisor is above 0 even with
  // duplicate key times.
  return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace engine
