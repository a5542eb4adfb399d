#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// The last stage of the mix. Voices are summed at `1 / kHeadroom` of their level so that the sum cannot
/// clip; this brings the level back, and turns it down smoothly for as long as it would not fit.
class Limiter {
 public:
  static constexpr float kHeadroom = 4;

  void Process(std::span<std::int16_t> samples);

 private:
  float gain_ = kHeadroom;
};

}  // namespace engine
