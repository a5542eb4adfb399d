#include "game/common/countdown.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/common/common.h"
#include "game/common/keys.h"

namespace glimtor {
namespace {

/// What a countdown that has run out keeps, to tell it from an idle one.
constexpr double kRemainder = 0.001;

/// Empty until the first reading of a launch, which takes the stored moment.
PerLaunch<std::optional<DateTime>> latestCounted;

}  // namespace

DateTime CountedNow() {
  const DateTime now = WallClock();
  if (!latestCounted->has_value()) {
    latestCounted = DateTime::ParseIso(Prefs().GetString(key::kLatestCountedTime), now.UtcOffsetSeconds());
  }
  if (!latestCounted->has_value() || **latestCounted < now) latestCounted = now;
  // Read in the zone of the clock, as a date of it would be.
  return (*latestCounted)->WithOffset(now.UtcOffsetSeconds());
}

void StoreCountedNow() { Prefs().SetString(key::kLatestCountedTime, CountedNow().ToIso()); }

void Countdown::Hold(double seconds) { left_ = std::fmin(std::fmax(seconds, -longest_), longest_); }

void Countdown::Start(double seconds) {
  Hold(seconds);
  seen_ = CountedNow();
  Store();
}

void Countdown::StartIfIdle(double seconds) {
  if (IsIdle()) Start(seconds);
}

void Countdown::Add(double seconds) {
  Follow(CountedNow());
  Start(Left() + seconds);
}

void Countdown::Load(double idleSeconds) {
  const double stored = Prefs().GetFloat(secondsKey_);
  Hold(stored > 0 ? stored : idleSeconds);

  const DateTime now = CountedNow();
  const auto exit = DateTime::ParseIso(Prefs().GetString(exitDateKey_), now.UtcOffsetSeconds());
  seen_ = exit && exit->Year() > DateTime().Year() ? *exit : now;
}

void Countdown::Store() const {
  Prefs().SetFloat(secondsKey_, static_cast<float>(Left()));
  Prefs().SetString(exitDateKey_, static_cast<const DateTime&>(seen_).ToIso());
  StoreCountedNow();
}

double Countdown::Follow(const DateTime& now) {
  const double passed = now.SecondsSince(seen_);
  if (passed <= 0) return 0;
  seen_ = now;
  if (!IsIdle()) left_ = std::max(Left() - passed, kRemainder);
  return passed;
}

std::string MinutesAndSeconds(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

std::string HoursMinutesAndSeconds(int seconds) {
  return fmt::format("{:02}:{}", seconds / 3600, MinutesAndSeconds(seconds % 3600));
}

}  // namespace glimtor
