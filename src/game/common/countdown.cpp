#include "game/common/countdown.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "game/common/common.h"
#include "game/common/keys.h"

namespace glimtor {
namespace {

/// What a countdown that has run out keeps, to tell it from an idle one.
constexpr double kRemainder = 0.001;

/// The latest moment counted is `base` and the time that the launch has run since `runningAt`, summed anew at
/// each reading, so that no rounding of a moment grows with the frames.
struct Counted {
  bool read = false;
  std::optional<DateTime> base;
  double runningAt = 0;
};

/// Unread until the first reading of a launch, which takes the stored moment.
PerLaunch<Counted> counted;

std::optional<DateTime> StoredLatest(const DateTime& now) {
  const auto stored = DateTime::ParseIso(Prefs().GetString(key::kLatestCountedTime), now.UtcOffsetSeconds());
  if (!stored || stored->SecondsSince(now) <= kLongestHeldBack) return stored;
  LogWarning("The latest counted moment {} lies far ahead of the clock, and is set aside", stored->ToIso());
  return std::nullopt;
}

}  // namespace

DateTime CountedNow() {
  const DateTime now = WallClock();
  const double running = Clock().RunningSeconds();
  Counted& last = *counted;
  if (!std::exchange(last.read, true)) {
    last.base = StoredLatest(now);
    last.runningAt = running;
  }
  if (!last.base || last.base->AddSeconds(running - last.runningAt) < now) {
    last.base = now;
    last.runningAt = running;
  }
  // Read in the zone of the clock, as a date of it would be.
  return last.base->AddSeconds(running - last.runningAt).WithOffset(now.UtcOffsetSeconds());
}

void StoreCountedNow() { Prefs().SetString(key::kLatestCountedTime, CountedNow().ToIso()); }

std::optional<DateTime> ReadCountedMoment(std::string_view key) {
  const DateTime now = CountedNow();
  const auto moment = DateTime::ParseIso(Prefs().GetString(key), now.UtcOffsetSeconds());
  if (!moment || *moment <= now) return moment;
  if (moment->SecondsSince(now) <= kLongestHeldBack) {
    // Counted once already, as the latest moment should have said.
    Counted& last = *counted;
    last.base = *moment;
    last.runningAt = Clock().RunningSeconds();
    return moment;
  }
  Prefs().SetString(key, now.ToIso());
  return now;
}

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

  const auto exit = ReadCountedMoment(exitDateKey_);
  seen_ = exit && exit->Year() > DateTime().Year() ? *exit : CountedNow();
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
