#pragma once

namespace engine {

/// `kIn` starts slowly, `kOut` ends slowly. `Back` overshoots, `Elastic` wobbles, `kStep` holds and jumps.
enum class Ease { kLinear, kSmooth, kIn, kOut, kOutCubic, kInBack, kOutBack, kOutElastic, kOutBounce, kStep };

/// Maps 0 to 0 and 1 to 1; `t` is clamped.
float Eased(Ease ease, float t);

}  // namespace engine
