#include "game/common/countdown.h"

#include <algorithm>
#include <cmath>

#include "game/common/common.h"

namespace glimtor {
namespace {

/// What a countdown that has run out keeps, to tell it from an idle one.
constexpr double kRemainder = 0.001;
/// Keeps the whole seconds within an `int`.
constexpr double kLongest = 2e9;

}  // namespace

void Countdown::Hold(double seconds) { left_ = std::fmin(std::fmax(seconds, -kLongest), kLongest); }

void Countdown::Start(double seconds) {
  Hold(seconds);
  seen_ = WallClock();
  Store();
}

void Countdown::StartIfIdle(double seconds) {
  if (IsIdle()) Start(seconds);
}

void Countdown::Add(double seconds) {
  Follow(WallClock());
  Start(Left() + seconds);
}

void Countdown::Load(double idleSeconds) {
  const double stored = Prefs().GetFloat(secondsKey_);
  Hold(stored > 0 ? stored : idleSeconds);

  const DateTime now = WallClock();
  const auto exit = DateTime::ParseIso(Prefs().GetString(exitDateKey_), now.UtcOffsetSeconds());
  seen_ = exit && exit->Year() > DateTime().Year() ? *exit : now;
}

void Countdown::Store() const {
  Prefs().SetFloat(secondsKey_, static_cast<float>(Left()));
  Prefs().SetString(exitDateKey_, static_cast<const DateTime&>(seen_).ToIso());
}

double Countdown::Follow(const DateTime& now) {
  const double passed = now.SecondsSince(seen_);
  seen_ = now;
  if (passed <= 0) return 0;
  if (!IsIdle()) left_ = std::max(Left() - passed, kRemainder);
  return passed;
}

std::string MinutesAndSeconds(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

std::string HoursMinutesAndSeconds(int seconds) {
  return fmt::format("{:02}:{}", seconds / 3600, MinutesAndSeconds(seconds % 3600));
}

}  // namespace glimtor
