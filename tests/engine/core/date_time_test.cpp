/*
 * Checks parsing, printing and arithmetic of moments that carry their own offset from UTC. Texts
 * without an offset are read at a fixed local one, so the results do not depend on the machine's
 * time zone.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kLocalOffset = 3 * 3600;

// For valid texts only: value() throws when parsing gave nothing.
DateTime At(std::string_view text) { return DateTime::ParseIso(text, kLocalOffset).value(); }

TEST(DateTime, ReadsEveryIsoFormAndWritesItBack) {
  // A missing time means midnight and a missing offset the local one, while a given offset is
  // kept. Digits beyond milliseconds are cut off, not rounded.
  const std::pair<const char*, const char*> cases[] = {
      {"2027-01-04T12:00:00", "2027-01-04T12:00:00.000+03:00"},
      {"2027-01-04", "2027-01-04T00:00:00.000+03:00"},
      {"2028-02-29 23:59:59.1234567Z", "2028-02-29T23:59:59.123+00:00"},
      {"1969-12-31T23:59:59.5-00:30", "1969-12-31T23:59:59.500-00:30"},
      {"0001-01-01T00:00:00+14:00", "0001-01-01T00:00:00.000+14:00"},
  };
  for (const auto& [text, written] : cases) {
    EXPECT_EQ(At(text).ToIso(), written);
    EXPECT_EQ(At(written), At(text));
  }
  // 04:46:40 at +03:00 is 01:46:40 UTC, the billionth second of Unix time.
  EXPECT_EQ(At("2001-09-09T04:46:40").UnixSeconds(), 1'000'000'000);
}

TEST(DateTime, RefusesWhatIsNoMoment) {
  for (const char* text : {"", "soon", "2027-02-29", "2027-13-01", "0000-01-01", "2027-01-04T24:00:00",
                           "2027-01-04T12:00", "2027-01-04T12:00:00.", "2027-01-04T12:00:00+99:00",
                           "2027-01-04T12:00:00Zulu", "99999999999999999999-01-01"}) {
    EXPECT_FALSE(DateTime::ParseIso(text, 0)) << text;
  }
  // Hour 13 does not go with PM, there is no month 13, and the AM or PM may not be left out.
  for (const char* text : {"", "01/04/2027 13:00:00 PM", "13/04/2027 01:00:00 PM", "01/04/2027 01:00:00"}) {
    EXPECT_FALSE(DateTime::ParseTwelveHour(text, 0)) << text;
  }
}

TEST(DateTime, TwelveHourClockAroundMidnightAndNoon) {
  const std::pair<const char*, const char*> cases[] = {{"01/04/2027 12:05:00 AM", "2027-01-04T00:05:00"},
                                                       {"01/04/2027 12:05:00 PM", "2027-01-04T12:05:00"},
                                                       {"12/31/2027 11:59:59 PM", "2027-12-31T23:59:59"}};
  for (const auto& [text, iso] : cases) {
    EXPECT_EQ(DateTime::ParseTwelveHour(text, kLocalOffset), At(iso));
    EXPECT_EQ(At(iso).ToTwelveHour(), text);
  }
}

TEST(DateTime, DaysAreLocalWhileDifferencesIgnoreTheZone) {
  const DateTime early = At("2027-01-04T01:00:00");
  EXPECT_EQ(early.Date(), At("2027-01-04"));
  EXPECT_EQ(early.DayOfWeek(), 1);
  // 01:00 at +03:00 is 22:00 UTC on the day before, hence the 3rd.
  EXPECT_EQ(early.WithOffset(0).Day(), 3);
  EXPECT_EQ(At("2027-01-04T01:00:00Z").SecondsSince(early), kLocalOffset);
}

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheCalendar) {
  // The result stops at the last or first millisecond of the calendar as seen at the value's own
  // offset.
  EXPECT_EQ(At("2027-01-04").AddSeconds(1e300).ToIso(), "9999-12-31T23:59:59.999+03:00");
  EXPECT_EQ(At("2027-01-04").AddSeconds(-1e300).ToIso(), "0001-01-01T00:00:00.000+03:00");
}

}  // namespace
}  // namespace engine
