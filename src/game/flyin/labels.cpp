#include "game/flyin/labels.h"

#include <algorithm>
#include <array>

#include "engine/ui/text.h"

namespace glimtor {
namespace {

constexpr int kMinutesPerHour = 60;

/// Chinese, Japanese and Korean write the unit straight after the number; English writes one hour alone.
struct Units {
  std::string_view language;
  std::string_view minutes;
  std::string_view hours;
  std::string_view oneHour = hours;
};

constexpr auto kUnits = std::to_array<Units>({
    {"English", " mins", " hrs", " hr"},
    {"German", " min", " Std."},
    {"French", " min", " h"},
    {"Spanish", " min", " h"},
    {"Portuguese", " m", " h"},
    {"Italian", " m", " h"},
    {"Turkish", " dk", " sa"},
    {"Russian", " мин", " ч"},
    {"Chinese", "分钟", "小时"},
    {"Japanese", "分", "時間"},
    {"Korean", "분", "시간"},
    {"Arabic", " د", " س"},
});

}  // namespace

std::string PlusLabel(int amount) { return fmt::format("+{}", amount); }

std::string DurationLabel(int minutes, std::string_view language) {
  const auto row = std::ranges::find(kUnits, language, &Units::language);
  const Units& units = row == kUnits.end() ? kUnits.front() : *row;
  const bool hours = minutes >= kMinutesPerHour;
  const int count = hours ? minutes / kMinutesPerHour : minutes;
  const std::string unit(!hours ? units.minutes : count == 1 ? units.oneHour : units.hours);
  return std::to_string(count) + unit;
}

std::string DurationClock(int minutes) {
  return minutes >= kMinutesPerHour ? fmt::format("{:02}:00:00", minutes / kMinutesPerHour)
                                    : fmt::format("{:02}:00", minutes);
}

void WriteLabel(Node icon, std::string_view child, std::string text) {
  icon->Child(child)->FindInChildren<Text>()->SetText(std::move(text));
}

}  // namespace glimtor
