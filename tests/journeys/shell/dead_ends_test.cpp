// Random buttons and Escape presses, after each of which there must soon be something to do.

#include "endings.h"
#include "game/ui/escape.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

constexpr int kSteps = 60;
constexpr double kLongestWait = 20;

// Loading never counts. Outside the game scene one pressable button is enough; in a level it
// counts only along with an open or shown popup, unless the level itself is ready.
bool HasSomethingToDo() {
  if (IsLoading()) return false;
  const bool canPress = !PressablePaths().empty();
  if (!InGameScene()) return canPress;
  return IsLevelReady() || (canPress && (IsAnyPopupOpen() || !ShownPopups().empty()));
}

void PressAtRandom(Player& player, std::uint64_t seed) {
  Generator chance(seed);
  std::string trail;
  for (int step = 0; step < kSteps && player.IsRunning() && !InMenuScene(); ++step) {
    const std::vector<std::string> buttons = PressablePaths();
    // The empty check comes first, so Pick never gets an empty list.
    if (buttons.empty() || chance.Chance(0.25f)) {
      trail += "\nEscape";
      player.Escape();
    } else {
      const std::string button = chance.Pick(buttons);
      trail += "\n" + button;
      if (CanPress(button)) player.Tap(button);
    }
    if (chance.Chance(0.3f)) continue;  // A hasty player.
    player.Wait(chance.Between(0.f, 0.5f));
    // A failed ASSERT leaves only this function, so the calling test goes on with its next round.
    // The message holds the seed and all steps so far.
    ASSERT_TRUE(player.WaitFor(HasSomethingToDo, kLongestWait)) << "seed " << seed << trail;
  }
}

/// More seeds come with --gtest_shuffle --gtest_repeat=N.
std::uint64_t Seed(int round) {
  // Without shuffle the product is 0 and the seed is the round itself. With shuffle and a random
  // seed of 7, rounds 0 to 2 give 70, 71 and 72.
  return testing::UnitTest::GetInstance()->random_seed() * GTEST_FLAG_GET(shuffle) * 10 + round;
}

TEST(DeadEnds, NoneInARunningLevel) {
  for (int round = 0; round < 3; ++round) {
    InLevel player(kLosingField, {.prepare = Saved({{key::kGems, 40 * round}})});
    PressAtRandom(player, Seed(round));
  }
}

TEST(DeadEnds, NoneAfterALoss) {
  for (int round = 0; round < 3; ++round) {
    Loser player(60, Saved({{key::kPlayOnFirst, 1}, {key::kGems, 20 * round}, {key::kLifes, round}}));
    PressAtRandom(player, Seed(round));
  }
}

TEST(DeadEnds, NoneAfterAWin) {
  for (const int level : {17, 26, 60}) {
    Winner player(level);
    // The last digit keeps the three seeds apart: 7, 6 and 0.
    PressAtRandom(player, Seed(level % 10));
  }
}

}  // namespace
}  // namespace glimtor
