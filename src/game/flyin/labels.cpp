/*
 * Formats amounts and durations for flying icons, with both duration forms switching from minutes
 * to hours at sixty, and writes a text into an icon's child.
 */
#include "game/flyin/labels.h"

#include "engine/ui/text.h"
#include "game/common/gift.h"

namespace glimtor {
namespace {

constexpr int kMinutesPerHour = 60;

}  // namespace

std::string PlusLabel(int amount) { return fmt::format("+{}", amount); }

std::string DurationLabel(int minutes) {
  // Integer division drops the part hour: 59 stays in minutes, 60 and 90 both give 1 hour.
  return minutes >= kMinutesPerHour ? HoursLabel(minutes / kMinutesPerHour) : MinutesLabel(minutes);
}

std::string DurationClock(int minutes) {
  return minutes >= kMinutesPerHour ? fmt::format("{:02}:00:00", minutes / kMinutesPerHour)
                                    : fmt::format("{:02}:00", minutes);
}

void WriteLabel(Node icon, std::string_view child, std::string text) {
  icon->Child(child)->FindInChildren<Text>()->SetText(std::move(text));
}

}  // namespace glimtor
