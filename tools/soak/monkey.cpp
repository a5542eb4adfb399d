/*
 * Plays the game with weighted random habits and watches for states that must not occur. Every
 * change to the game, even the first save, goes through Do as a text command that is logged before
 * it is executed. All random choices come from one seeded generator, so the order of the draws is
 * part of what makes a run repeatable. Act and Complaint are meant to alternate, because Complaint
 * also moves the dead-end timers that it checks.
 */
#include "soak/monkey.h"

#include <algorithm>
#include <array>

#include "drive/commands.h"
#include "drive/level.h"
#include "drive/screen.h"
#include "engine/core/fault.h"
#include "engine/render/camera.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"

namespace glimtor::soak {
namespace {

constexpr double kLongestDeadEnd = 30;

// Complaint reads all of these from the save after each action, and none may be below zero.
constexpr std::array kStocks{key::kGems,           key::kLifes,         key::kFiveBallsBoost,
                             key::kColorBallBoost, key::kFireBallBoost, key::kStarBoxCount,
                             key::kFreePlayOnCount};

/// The healthy settings come more often, or most of a run would be spent with everything down.
constexpr std::array kUpsets{
    "network on", "network on",   "network off",   "store up",     "store up",     "store down",
    "store late", "ads ready",    "ads ready",     "ads empty",    "ads failing",  "backend up",
    "backend up", "backend down", "backend flaky", "currency EUR", "currency USD", "subscription lapse"};
constexpr std::array kAbsences{5, 100, 1000, 4000, 30'000, 90'000, 300'000, -600, -90'000};
constexpr std::array kPauses{0.05, 0.1, 0.3, 0.3, 0.6, 1.0, 2.0, 4.0};

}  // namespace

Monkey::Monkey(Driver& driver, std::ostream& script, std::uint64_t seed, int levelsWon)
    : driver_(driver), script_(script), chance_(seed) {
  // The save has to be in place before the game starts. Zero levels write nothing at all, which
  // leaves a fresh install.
  if (levelsWon > 0) WriteSave(levelsWon);
  Do("start");
}

void Monkey::WriteSave(int levelsWon) {
  const auto set = [this](std::string_view name, int value) {
    Do(fmt::format("set int {} {}", name, value));
  };
  // The remainder keeps the stars between 1 and kMostStars, so no level that counts as won is left
  // without any.
  for (int level = 1; level <= levelsWon; ++level) set(MainStarsKey(level), 1 + level % kMostStars);
  set(key::kLastOpenedLevel, levelsWon);
  set(key::kOpenLevel, levelsWon);
  set(key::kLaunched, 1);
  set(key::kFirstPlay, key::kYes);
  set(key::kLifes, chance_.Between(0, 5));
  set(key::kGems, chance_.Pick(std::array{0, 24, 60, 2000}));
  set(key::kStarBoxCount, chance_.Between(0, 20));
  set(key::kSession, chance_.Below(40));
}

void Monkey::Do(const std::string& command) {
  // Logged and flushed before it is executed, so if the command brings the process down, it is the
  // last line of the script.
  script_ << command << std::endl;
  const Answer answer = Execute(driver_, command);
  // A finger may well miss, but a level that the bot can't finish is stuck.
  if (!answer.ok && command == "autoplay" && answer.json.find("stalled") != std::string::npos)
    complaint_ = answer.json;
}

void Monkey::Act() {
  struct Habit {
    int weight;
    void (Monkey::*act)();
  };
  // The weights add up to 1000, the range of the roll below. If they came to less, a high roll
  // would walk past the end of the table.
  static constexpr Habit kHabits[] = {{380, &Monkey::TapAButton}, {300, &Monkey::Linger},
                                      {150, &Monkey::Shoot},      {50, &Monkey::TapAnywhere},
                                      {40, &Monkey::PressEscape}, {40, &Monkey::Drag},
                                      {16, &Monkey::FinishLevel}, {12, &Monkey::UpsetAService},
                                      {9, &Monkey::GoAway},       {3, &Monkey::Relaunch}};
  const std::vector<std::string> popups = ShownPopups();
  places_.insert(popups.empty() ? SceneName() : popups.front());
  // A roll of 700 loses 380 and then 300, and the 20 left is under 150, so the monkey shoots.
  int roll = chance_.Below(1000);
  const Habit* habit = kHabits;
  for (; roll >= habit->weight; ++habit) roll -= habit->weight;
  (this->*habit->act)();
  // Some actions end the game. The next launch starts its dead-end timers from zero, as times kept
  // from the last one would not fit it.
  if (driver_.IsRunning()) return;
  Do("start");
  lastChoice_ = lastTurn_ = 0;
}

std::string Monkey::AnyPixel() {
  // Drawn in a statement of its own, since C++ leaves the order of two draws within one argument
  // list open, and the same seed must give the same pixel.
  const int x = chance_.Below(static_cast<int>(ScreenSize().x));
  return fmt::format("{} {}", x, chance_.Below(static_cast<int>(ScreenSize().y)));
}

void Monkey::TapAButton() {
  if (IsFieldFocused()) Do(fmt::format("type Monkey{}", chance_.Below(3)));
  const std::vector<std::string> buttons = PressablePaths();
  if (buttons.empty()) return Linger();
  const std::string tap = fmt::format("tap \"{}\"", chance_.Pick(buttons));
  Do(tap);
  // The second tap uses the same path even if the first one made the button go away. Do lets such
  // a miss pass.
  if (chance_.Chance(0.15f)) Do(tap);
}

void Monkey::TapAnywhere() {
  const std::string pixel = AnyPixel();
  Do("touch down " + pixel);
  Do("touch up " + pixel);
}

void Monkey::Drag() {
  for (const char* phase : {"down", "move", "move", "up"}) Do(fmt::format("touch {} {}", phase, AnyPixel()));
}

void Monkey::Shoot() {
  if (!InGameScene()) return TapAButton();
  const float x = chance_.Between(-3.8f, 3.8f);
  Do(fmt::format("shoot {:.2f} {:.2f}", x, chance_.Between(-2.5f, 5.f)));
}

void Monkey::FinishLevel() {
  if (!IsLevelReady() || !ShownPopups().empty()) return Linger();
  Do("autoplay");
  // Playing a whole level can take longer than a dead end may last, so that time is not held
  // against the game.
  lastChoice_ = lastTurn_ = Clock().UnscaledNow();
}

void Monkey::Linger() { Do(fmt::format("wait {}", chance_.Pick(kPauses))); }
void Monkey::GoAway() { Do(fmt::format("away {}", chance_.Pick(kAbsences))); }
void Monkey::Relaunch() { Do(chance_.Chance(0.5f) ? "close" : "kill"); }
void Monkey::UpsetAService() { Do(fmt::format("service {}", chance_.Pick(kUpsets))); }

// A stalled level noted by Do comes first and stays, then faults, then stocks, then dead ends.
std::optional<std::string> Monkey::Complaint() {
  if (complaint_) return complaint_;
  if (!Faults().empty()) return "fault: " + Faults().front();
  for (const std::string_view stock : kStocks) {
    if (Prefs().GetInt(stock) < 0) return fmt::format("{} is {}", stock, Prefs().GetInt(stock));
  }

  // A level's own buttons stay pressable while it is stuck, so there only a turn or a popup counts.
  const double now = Clock().UnscaledNow();
  const bool hasChoice = !PressablePaths().empty() || IsLevelReady();
  if (hasChoice) lastChoice_ = now;
  if (!InGameScene() || IsLevelReady() || (hasChoice && !ShownPopups().empty())) lastTurn_ = now;
  // Only more than the limit counts: with the last choice at 100, the time 130 still passes and
  // 130.5 does not.
  if (now - lastChoice_ > kLongestDeadEnd) return "nothing to press in " + SceneName();
  if (now - lastTurn_ > kLongestDeadEnd) return "the level does not go on";
  return std::nullopt;
}

}  // namespace glimtor::soak
