#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What a calendar and a clock on the wall show.
struct CivilTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  bool operator==(const CivilTime&) const = default;
};

/// An instant, to the millisecond, and the UTC offset it is read in. Comparisons and differences look at
/// the instant only. Arithmetic stops at the years 1 and 9999 instead of overflowing.
class DateTime {
 public:
  /// The earliest moment there is: midnight of 1 January of the year 1.
  DateTime() = default;

  static DateTime FromUnixMilliseconds(std::int64_t milliseconds, int utc_offset_seconds = 0);
  /// Empty when the calendar has no such moment.
  static std::optional<DateTime> FromCivil(const CivilTime& time, int utc_offset_seconds = 0);
  /// The machine's clock and zone. Game code asks the engine's wall clock instead.
  static DateTime SystemNow();

  /// Reads "2027-01-04T12:00:00", with or without a fraction and "Z" or "+03:00", or the date alone.
  /// Text without an offset is local time at `local_offset_seconds`.
  static std::optional<DateTime> ParseIso(std::string_view text, int local_offset_seconds);
  /// Reads "MM/dd/yyyy hh:mm:ss tt" as local time at `local_offset_seconds`.
  static std::optional<DateTime> ParseTwelveHour(std::string_view text, int local_offset_seconds);

  /// "2027-01-04T12:00:00.000+03:00", which `ParseIso` turns back into the same value.
  std::string ToIso() const;
  /// "01/04/2027 12:00:00 PM".
  std::string ToTwelveHour() const;

  CivilTime Civil() const;
  int Year() const { return Civil().year; }
  int Month() const { return Civil().month; }
  int Day() const { return Civil().day; }
  int Hour() const { return Civil().hour; }
  int Minute() const { return Civil().minute; }
  int Second() const { return Civil().second; }
  /// 0 is Sunday.
  int DayOfWeek() const;
  /// The midnight that began this day.
  DateTime Date() const;

  std::int64_t UnixMilliseconds() const { return milliseconds_; }
  std::int64_t UnixSeconds() const;
  int UtcOffsetSeconds() const { return offset_; }
  /// The same instant, read in another zone.
  DateTime WithOffset(int utc_offset_seconds) const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
  /// Negative when `earlier` is in fact later.
  double SecondsSince(const DateTime& earlier) const;

  bool operator==(const DateTime& other) const { return milliseconds_ == other.milliseconds_; }
  std::strong_ordering operator<=>(const DateTime& other) const {
    return milliseconds_ <=> other.milliseconds_;
  }

 private:
  static constexpr std::int64_t kEarliest = -62'135'596'800'000;
  static constexpr std::int64_t kLatest = 253'402'300'799'999;

  std::int64_t milliseconds_ = kEarliest;
  int offset_ = 0;
};

}  // namespace engine
