#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Limiter::Process(std::span<std::int16_t> samples) {
  constexpr float kCeiling = 32000;
  // About a quarter of a second of stereo sound, far longer than any wave that it could bend.
  constexpr float kRecovery = 1.f / 22000;
  for (std::int16_t& sample : samples) {
    const float level = sample;
    gain_ += (kHeadroom - gain_) * kRecovery;
    if (std::abs(level) * gain_ > kCeiling) gain_ = kCeiling / std::abs(level);
    sample = static_cast<std::int16_t>(level * gain_);
  }
}

}  // namespace engine
