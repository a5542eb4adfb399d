/*
 * Reads and writes dates as text in an ISO and a twelve-hour form. The parsers chain Scanner
 * steps, each of which consumes what it matched, so the first mismatch ends the parse with an
 * empty result. The scanner checks mostly shape; FromCivil then refuses fields that no calendar or
 * clock has. The writers format the fields that Civil returns.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "engine/core/date_time.h"
#include "engine/core/text.h"

namespace engine {
namespace {

/// Reads a text from the left. A step that does not match returns false.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(Trim(text)) {}

  bool AtEnd() const { return rest_.empty(); }

  // Takes nothing on a mismatch, so callers can try alternatives in turn, such as "T" and then a
  // space.
  bool Skip(std::string_view expected) {
    if (!rest_.starts_with(expected)) return false;
    rest_.remove_prefix(expected.size());
    return true;
  }

  // Needs exactly `count` digits. A surplus digit stays in the text and makes the next step fail;
  // after a failure the digits already read are gone.
  bool Digits(int count, int& value) {
    value = 0;
    for (int i = 0; i < count; ++i) {
      if (!AtDigit()) return false;
      value = value * 10 + TakeDigit();
    }
    return true;
  }

  /// Any number of digits, of which the first three count.
  bool Fraction(int& thousandths) {
    if (!AtDigit()) return false;
    // The weight runs 100, 10, 1 and then 0, so ".1239" gives 123: further digits are consumed but
    // add nothing. `thousandths` must be 0 on entry.
    for (int weight = 100; AtDigit(); weight /= 10) thousandths += weight * TakeDigit();
    return true;
  }

  bool Clock(CivilTime& time) {
    return Digits(2, time.hour) && Skip(":") && Digits(2, time.minute) && Skip(":") && Digits(2, time.second);
  }

  /// Leaves `seconds` alone when the text gives no offset.
  bool Offset(int& seconds) {
    if (AtEnd()) return true;
    if (Skip("Z")) {
      seconds = 0;
      return true;
    }
    const bool west = Skip("-");
    int hours = 0;
    int minutes = 0;
    if (!(west || Skip("+")) || !Digits(2, hours) || !Skip(":") || !Digits(2, minutes)) return false;
    // "-03:30" gives -60 * 210 = -12600. Hours are not limited here; FromCivil refuses offsets
    // beyond 18 hours.
    seconds = (west ? -60 : 60) * (hours * 60 + minutes);
    return minutes < 60;
  }

 private:
  bool AtDigit() const { return !AtEnd() && rest_.front() >= '0' && rest_.front() <= '9'; }

  int TakeDigit() {
    const int digit = rest_.front() - '0';
    rest_.remove_prefix(1);
    return digit;
  }

  std::string_view rest_;
};

}  // namespace

std::optional<DateTime> DateTime::ParseIso(std::string_view text, int local_offset_seconds) {
  Scanner in(text);
  CivilTime time;
  int offset = local_offset_seconds;
  const bool has_date = in.Digits(4, time.year) && in.Skip("-") && in.Digits(2, time.month) && in.Skip("-") &&
                        in.Digits(2, time.day);
  if (!has_date) return std::nullopt;
  // A date alone is midnight, as the clock fields start at 0. An offset is read only after a time,
  // so "2027-01-04Z" is refused as trailing text.
  if (in.Skip("T") || in.Skip(" ")) {
    if (!in.Clock(time)) return std::nullopt;
    if (in.Skip(".") && !in.Fraction(time.millisecond)) return std::nullopt;
    if (!in.Offset(offset)) return std::nullopt;
  }
  return in.AtEnd() ? FromCivil(time, offset) : std::nullopt;
}

std::optional<DateTime> DateTime::ParseTwelveHour(std::string_view text, int local_offset_seconds) {
  Scanner in(text);
  CivilTime time;
  const bool has_fields = in.Digits(2, time.month) && in.Skip("/") && in.Digits(2, time.day) &&
                          in.Skip("/") && in.Digits(4, time.year) && in.Skip(" ") && in.Clock(time);
  // Hours above 12 must be refused before the remainder below, which would turn 13 into 1.
  if (!has_fields || time.hour > 12) return std::nullopt;
  const bool afternoon = in.Skip(" PM");
  if (!(afternoon || in.Skip(" AM")) || !in.AtEnd()) return std::nullopt;
  // 12 AM becomes 0, 12 PM becomes 12 and 1 PM becomes 13.
  time.hour = time.hour % 12 + (afternoon ? 12 : 0);
  return FromCivil(time, local_offset_seconds);
}

std::string DateTime::ToIso() const {
  // The text has no room for the seconds of an offset.
  const int offset_minutes = offset_ / 60;
  // The clock is read at the shortened offset, so both still name the same instant: 12345 seconds
  // is written as +03:25 and read at 12300.
  const CivilTime time = WithOffset(offset_minutes * 60).Civil();
  // The sign is written apart from the hours, since an offset of -30 minutes has 0 hours and would
  // lose it.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}{}{:02}:{:02}", time.year, time.month,
                     time.day, time.hour, time.minute, time.second, time.millisecond,
                     offset_minutes < 0 ? '-' : '+', std::abs(offset_minutes) / 60,
                     std::abs(offset_minutes) % 60);
}

std::string DateTime::ToTwelveHour() const {
  const CivilTime time = Civil();
  // Hours 0 and 12 both give 12, and 13 gives 24 % 12 + 1 = 1.
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02} {}", time.month, time.day, time.year,
                     (time.hour + 11) % 12 + 1, time.minute, time.second, time.hour < 12 ? "AM" : "PM");
}

}  // namespace engine
