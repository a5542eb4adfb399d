/*
 * Launches the whole game on preferences taken from the input, taps about for a while and then
 * checks for faults and negative stocks. Store gives each value a type, and TapAbout presses what
 * the screen offers. MutateValues makes new inputs for this target by replacing values behind
 * their keys. Chance comes from seeded generators on both sides.
 */
#include <array>
#include <cstdlib>

#include "drive/commands.h"
#include "drive/screen.h"
#include "drive/workers.h"
#include "engine/core/fault.h"
#include "engine/core/text.h"
#include "fuzz/targets.h"
#include "game/common/keys.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t most);

namespace glimtor::fuzz {
namespace {

constexpr int kMostChanges = 40;
constexpr std::size_t kLongestValue = 40;
constexpr int kTaps = 6;

// clang-format off
constexpr std::array kOddValues{
    "0", "1", "2", "3", "5", "-1", "11", "33", "2004", "2005", "100000", "2147483647", "-2147483648",
    "0.5", "-1.5", "1e38", "-1e38", "inf", "nan", "", "x", "0001-01-01T00:00:00", "9999-12-31T23:59:59"};
// clang-format on

/// The text decides the type, so every key meets every type.
void Store(const std::string& name, const std::string& text) {
  // Whole numbers are tried first, or "5" would be stored as a float. "0.5" becomes a float and
  // "x" stays a string.
  if (const auto whole = ParseInt(text)) return Prefs().SetInt(name, *whole);
  char* end = nullptr;
  const float number = std::strtof(text.c_str(), &end);
  // For an empty text strtof stops at the terminating zero too, so the test for empty keeps it a
  // string.
  if (!text.empty() && *end == '\0') return Prefs().SetFloat(name, number);
  Prefs().SetString(name, text);
}

std::string Mutated(std::string value) {
  // A longer value is cut to 40 bytes. The string is then grown to that length, because the
  // mutator needs a buffer with room, and is told the real size separately.
  const std::size_t size = std::min(value.size(), kLongestValue);
  value.resize(kLongestValue);
  value.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(value.data()), size, kLongestValue));
  // A line break would split the value into a second line when the input is read.
  return ReplaceAll(value, "\n", "");
}

/// Half of the taps lead on towards a level, and the others go anywhere.
void TapAbout(Driver& driver, Generator& chance) {
  for (int i = 0; i < kTaps && driver.IsRunning(); ++i) {
    // Asked anew in each round, as the tap before may have opened or closed something.
    const std::vector<std::string> buttons = PressablePaths();
    if (CanPress("MenuPlay/Image/Next") && chance.Chance(0.5f)) {
      driver.Tap("MenuPlay/Image/Next");
    } else if (!buttons.empty()) {
      Execute(driver, fmt::format("tap \"{}\"", chance.Pick(buttons)));
    }
    Execute(driver, "wait 0.6");
  }
}

}  // namespace

void StoredPreferences(std::string_view input) {
  // Declared before the driver, so it is destroyed after it and the folder outlives the game.
  const TemporaryFolder folder;
  // The driver has to exist before Store is called, so that the values go into this player's
  // preferences, and they must be stored before Start for the launch to meet them.
  Driver driver({.data = folder.Path()});
  for (const std::string& line : Split(input, "\n")) {
    if (const auto mark = line.find('='); mark != std::string::npos)
      Store(line.substr(0, mark), line.substr(mark + 1));
  }
  driver.Start();
  driver.Wait(1.7);
  Execute(driver, "tap PlayMain");
  driver.Wait(3);
  // Seeded from the input, so the same input makes the same choices when a crash is repeated.
  Generator chance(std::hash<std::string_view>{}(input));
  TapAbout(driver, chance);
  driver.Quit();

  // The faults themselves are the complaint, so the report shows what went wrong.
  Check(Faults().empty(), Join(Faults(), "\n"));
  for (const auto stock :
       {key::kGems, key::kLifes, key::kFiveBallsBoost, key::kColorBallBoost, key::kFireBallBoost})
    Check(Prefs().GetInt(stock) >= 0, stock);
}

std::string MutateValues(std::string_view input, unsigned seed) {
  Generator chance(seed);
  std::vector<std::string> lines = Split(input, "\n", EmptyParts::kDrop);
  for (int changes = chance.Between(1, kMostChanges); changes > 0 && !lines.empty(); --changes) {
    std::string& line = lines[chance.Below(static_cast<int>(lines.size()))];
    // For "gems=5" this is 5, so "gems=" is kept. Without an equals sign find gives npos, adding 1
    // makes it 0, and the whole line is replaced.
    const std::size_t start = line.find('=') + 1;
    // About seven changes in ten take an odd value from the list. The same line may be drawn more
    // than once.
    line =
        line.substr(0, start) + (chance.Chance(0.7f) ? chance.Pick(kOddValues) : Mutated(line.substr(start)));
  }
  return Join(lines, "\n");
}

}  // namespace glimtor::fuzz
