/*
 * Shapes progress with one formula per ease, after settling both ends up front.
 */
#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace engine {
namespace {

float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  // Below 0 until t reaches about 0.63, which is the pull backwards.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three bounces, each a parabola half as long as the one before.
float OutBounce(float t) {
  // On this scale the fall ends at 1 and the bounces at 2, 2.5 and 2.75, each touching the value 1
  // there.
  const float x = t * 2.75f;
  if (x < 1) return x * x;
  const auto arc = [x](float middle, float halfWidth) {
    return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
  };
  if (x < 2) return arc(1.5f, 0.5f);
  return x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

}  // namespace

float Eased(Ease ease, float t) {
  // Makes the ends exact: the elastic formula alone would give about 1.0005 at 1, and a step would
  // never jump.
  if (t <= 0 || t >= 1) return Clamp01(t);
  const float left = 1 - t;
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kSmooth:
      return t * t * (3 - 2 * t);
    case Ease::kIn:
      return t * t;
    case Ease::kOut:
      return 1 - left * left;
    case Ease::kOutCubic:
      return 1 - left * left * left;
    case Ease::kInBack:
      return InBack(t);
    case Ease::kOutBack:
      return 1 - InBack(left);
    case Ease::kOutElastic:
      return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
    case Ease::kOutBounce:
      return OutBounce(t);
    case Ease::kStep:
      return 0;
  }
  return t;
}

}  // namespace engine
