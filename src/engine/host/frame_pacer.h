#pragma once

#include <chrono>

namespace engine {

/// Holds a loop to 60 frames a second, whatever the display's own rate.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds that it is to cover.
  float Wait();
  /// Forgets the time that has passed, as after a pause.
  void Restart() { due_ = std::chrono::steady_clock::now(); }

 private:
  std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

}  // namespace engine
