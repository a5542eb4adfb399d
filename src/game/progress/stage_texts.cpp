/*
 * Words the notice of new levels and the time left until a stage, choosing the coarsest unit that
 * fits.
 */
#include "game/progress/stage_texts.h"

#include "engine/ui/phrase.h"
#include "game/common/common.h"
#include "game/common/countdown.h"

namespace glimtor {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

}  // namespace

std::string NewLevelsNotice() { return Phrase("It's time to play new levels!").Translated(); }

std::string Days(int count) { return CountPhrase("{0} Day", "{0} Days").For(count); }

std::string TimeToNextStage(int seconds) {
  // Units are whole and rounded down: 100000 seconds give 1 day, 7300 give 2 hours, and 3599 fall
  // through to the clock form.
  if (seconds >= kDay) return Days(seconds / kDay);
  if (seconds >= kHour) return CountPhrase("{0} Hour", "{0} Hours").For(seconds / kHour);
  return HoursMinutesAndSeconds(seconds);
}

}  // namespace glimtor
