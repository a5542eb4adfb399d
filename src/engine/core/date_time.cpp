/*
 * Converts between calendar readings and a count of UTC milliseconds paired with an offset. New
 * values pass through FromUnixMilliseconds, which holds them within the limits, so the arithmetic
 * here need not check its results. Calendar readings go the other way: WallTime adds the offset,
 * and the sum is split at midnight.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

namespace chrono = std::chrono;
using Instant = chrono::sys_time<chrono::milliseconds>;

constexpr int kLargestOffset = 18 * 3600;

// The result is the local reading dressed as UTC, fit for splitting into days and hours but not
// for comparing with real instants.
Instant WallTime(const DateTime& time) {
  return Instant(chrono::milliseconds(time.UnixMilliseconds()) + chrono::seconds(time.UtcOffsetSeconds()));
}

bool Within(int value, int least, int most) { return value >= least && value <= most; }

}  // namespace

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds, int utc_offset_seconds) {
  DateTime time;
  time.offset_ = std::clamp(utc_offset_seconds, -kLargestOffset, kLargestOffset);
  // The limits apply to the local reading, so that every value has a four-digit year to be written with.
  const std::int64_t shift = std::int64_t{time.offset_} * 1000;
  // At +03:00 the last instant allowed is 20:59:59.999 UTC on 31 December 9999, which reads
  // 23:59:59.999 locally.
  time.milliseconds_ = std::clamp(milliseconds, kEarliest - shift, kLatest - shift);
  return time;
}

std::optional<DateTime> DateTime::FromCivil(const CivilTime& time, int utc_offset_seconds) {
  const bool in_range = Within(time.year, 1, 9999) && Within(time.month, 1, 12) && Within(time.day, 1, 31) &&
                        Within(time.hour, 0, 23) && Within(time.minute, 0, 59) &&
                        Within(time.second, 0, 59) && Within(time.millisecond, 0, 999) &&
                        Within(utc_offset_seconds, -kLargestOffset, kLargestOffset);
  // Checked before chrono sees the fields, because its month and day types are too narrow to hold
  // every int.
  if (!in_range) return std::nullopt;
  const chrono::year_month_day date = chrono::year(time.year) / time.month / time.day;
  // Catches days that pass the range check but are not in the month, such as 30 February.
  if (!date.ok()) return std::nullopt;
  // The fields are local, so the offset is subtracted: 12:00 at +03:00 (10800 seconds) is 09:00
  // UTC.
  const Instant instant = chrono::sys_days(date) + chrono::hours(time.hour) + chrono::minutes(time.minute) +
                          chrono::seconds(time.second - utc_offset_seconds) +
                          chrono::milliseconds(time.millisecond);
  return FromUnixMilliseconds(instant.time_since_epoch().count(), utc_offset_seconds);
}

DateTime DateTime::SystemNow() {
  const auto now = chrono::system_clock::now();
  const std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  return FromUnixMilliseconds(chrono::floor<chrono::milliseconds>(now).time_since_epoch().count(),
                              static_cast<int>(local.tm_gmtoff));
}

CivilTime DateTime::Civil() const {
  const Instant wall = WallTime(*this);
  // Floor, unlike truncation, also works before 1970: one millisecond before the epoch is
  // 23:59:59.999 on 31 December, not a negative time on 1 January.
  const auto midnight = chrono::floor<chrono::days>(wall);
  const chrono::year_month_day date(midnight);
  const chrono::hh_mm_ss clock(wall - midnight);
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = static_cast<int>(clock.hours().count()),
          .minute = static_cast<int>(clock.minutes().count()),
          .second = static_cast<int>(clock.seconds().count()),
          .millisecond = static_cast<int>(clock.subseconds().count())};
}

int DateTime::DayOfWeek() const {
  return static_cast<int>(chrono::weekday(chrono::floor<chrono::days>(WallTime(*this))).c_encoding());
}

DateTime DateTime::Date() const {
  const Instant wall = WallTime(*this);
  // 15:30 at +03:00 is 12:30 UTC; taking off the 15.5 hours since local midnight gives 21:00 UTC
  // of the day before.
  return FromUnixMilliseconds(milliseconds_ - (wall - chrono::floor<chrono::days>(wall)).count(), offset_);
}

std::int64_t DateTime::UnixSeconds() const {
  // Rounds down, so -1 millisecond is second -1, not 0.
  return chrono::floor<chrono::seconds>(chrono::milliseconds(milliseconds_)).count();
}

DateTime DateTime::WithOffset(int utc_offset_seconds) const {
  return FromUnixMilliseconds(milliseconds_, utc_offset_seconds);
}

DateTime DateTime::AddSeconds(double seconds) const {
  // NaN would pass through the clamp, and llround has no defined result for it.
  if (std::isnan(seconds)) return *this;
  constexpr auto kWholeRange = static_cast<double>(kLatest - kEarliest);
  // Clamped before rounding, so that even an infinite step fits the integer and the sum cannot
  // overflow.
  const std::int64_t step = std::llround(std::clamp(seconds * 1000, -kWholeRange, kWholeRange));
  return FromUnixMilliseconds(milliseconds_ + step, offset_);
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  return static_cast<double>(milliseconds_ - earlier.milliseconds_) / 1000;
}

}  // namespace engine
