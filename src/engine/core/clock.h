#pragma once

// The only sources of time in the game, so that a run can be repeated.

#include <chrono>
#include <cstdint>
#include <optional>

#include "engine/core/date_time.h"

namespace engine {

/// Game time: seconds since the launch, slowed or stopped by the time scale.
class GameClock {
 public:
  double Now() const { return now_; }
  float Delta() const { return delta_; }
  double UnscaledNow() const { return unscaledNow_; }
  float UnscaledDelta() const { return unscaledDelta_; }
  std::int64_t Frame() const { return frame_; }
  /// Seconds that this launch has run, whatever the wall clock says: with a pinned wall clock those of the
  /// frames, else those of the machine's steady clock.
  double RunningSeconds() const;

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

  // For the engine and the driver.
  void Advance(float seconds);
  /// From now on the wall clock moves only with frames and `MoveWallClock`.
  void PinWallClock(DateTime now);
  void MoveWallClock(double seconds) { wallSeconds_ += seconds; }

 private:
  friend DateTime WallClock();

  double now_ = 0;
  double unscaledNow_ = 0;
  float delta_ = 0;
  float unscaledDelta_ = 0;
  float timeScale_ = 1;
  std::int64_t frame_ = 0;
  std::optional<DateTime> wallStart_;
  double wallSeconds_ = 0;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

GameClock& Clock();

/// Seconds of game time that this frame covers.
inline float DeltaTime() { return Clock().Delta(); }

/// The device's local date and time.
DateTime WallClock();

}  // namespace engine
