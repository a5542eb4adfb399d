/*
 * Advances the launch's clock frame by frame, keeping scaled game time, unscaled time and the
 * seconds of a pinned wall clock side by side.
 */
#include "engine/core/clock.h"

#include "engine/core/per_launch.h"

namespace engine {
namespace {

PerLaunch<GameClock> gameClock;

}  // namespace

GameClock& Clock() { return *gameClock; }

void GameClock::Advance(float seconds) {
  ++frame_;
  unscaledDelta_ = seconds;
  unscaledNow_ += seconds;
  delta_ = seconds * timeScale_;
  now_ += delta_;
  wallSeconds_ += seconds;
}

double GameClock::RunningSeconds() const {
  if (wallStart_) return unscaledNow_;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

void GameClock::PinWallClock(DateTime now) {
  wallStart_ = now;
  // Advance adds to this even while nothing is pinned, so the earlier sum must go.
  wallSeconds_ = 0;
}

DateTime WallClock() {
  const GameClock& clock = Clock();
  return clock.wallStart_ ? clock.wallStart_->AddSeconds(clock.wallSeconds_) : DateTime::SystemNow();
}

}  // namespace engine
