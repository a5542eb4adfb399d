#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/ease.h"

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  /// How the curve arrives at this key. The default is a cubic with flat tangents.
  Ease ease = Ease::kSmooth;
};

/// A value over time, level before its first key and after its last.
class Curve {
 public:
  Curve() = default;
  Curve(std::initializer_list<Keyframe> keys);

  void AddKey(Keyframe key);
  float At(float time) const;
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
