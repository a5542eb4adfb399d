#include "engine/host/frame_pacer.h"

#include <thread>

namespace engine {
namespace {

using Seconds = std::chrono::duration<float>;

constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};

}  // namespace

float FramePacer::Wait() {
  due_ += kFrame;
  std::this_thread::sleep_until(due_);
  // Slight lateness is made up by the next frame, so that motion keeps an even step.
  const auto late = std::chrono::steady_clock::now() - due_;
  if (late < kFrame / 2) return Seconds(kFrame).count();
  due_ += late;
  return Seconds(kFrame + late).count();
}

}  // namespace engine
