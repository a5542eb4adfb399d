#include "drive/bot/bot.h"

#include <algorithm>
#include <climits>

#include "drive/bot/foresight.h"
#include "drive/level.h"
#include "drive/screen.h"
#include "game/field/grid.h"
#include "game/field/level_data.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"

namespace glimtor::bot {
namespace {

constexpr char kSwapButton[] = "Main Camera/Change";
constexpr double kLongestStall = 30;
constexpr double kLongestEnding = 90;
constexpr double kSecondsBetweenGlances = 0.25;
constexpr int kMostShots = 400;

constexpr float kAimStep = 1;
constexpr int kMostRebounds = 2;
/// What speaks against a shot besides its result: each rebound, a gap that is hard to hit, a swap.
constexpr float kReboundDoubt = 0.05f;
constexpr float kNarrowDoubt = 0.1f;
constexpr float kSwapDoubt = 0.02f;

/// A finger is no protractor, and the aim line shows little beyond the first rebound: the worst error, in
/// degrees.
constexpr float kUnsteadiness = 0.5f;
constexpr float kUnsteadinessPerRebound = 1.2f;

/// A turning cluster shows other balls in a moment, so a poor shot is put off a few times.
constexpr int kMostHesitations = 5;
constexpr double kHesitation = 0.9;

/// Neighbouring angles that all lead to one cell.
struct Fan {
  ShotPath path;
  float first = 0;
  float last = 0;
};

struct Choice {
  float value = -INFINITY;
  float degrees = 90;
  int rebounds = 0;
  bool swaps = false;
};

std::vector<Fan> Fans() {
  std::vector<Fan> fans;
  for (float degrees = kLowestAim; degrees <= 180 - kLowestAim; degrees += kAimStep) {
    const std::optional<ShotPath> path = TraceShot(degrees, kMostRebounds);
    if (!path || (path->touched && path->touched->Tag() == NameOf(BallColor::black_hole))) continue;
    const bool goesOn =
        !fans.empty() && fans.back().path.cell == path->cell && fans.back().last + kAimStep == degrees;
    if (!goesOn) fans.push_back({*path, degrees});
    fans.back().last = degrees;
  }
  return fans;
}

std::optional<BallColor> ColorIn(Ref<Grid> box) {
  return box->busy ? BallColorNamed(box->busy->Tag()) : std::nullopt;
}

Choice Choose(bool maySwap) {
  const Sight sight = LookAtField();
  const BallColor loaded = ColorIn(mainscript::Instance->boxCatapult).value_or(BallColor::blue);
  const BallColor next = maySwap ? ColorIn(mainscript::Instance->boxSecond).value_or(loaded) : loaded;
  Choice best;
  for (const Fan& fan : Fans()) {
    const float doubt =
        kReboundDoubt * static_cast<float>(fan.path.rebounds) + kNarrowDoubt / (1 + fan.last - fan.first);
    for (const bool swaps : {false, true}) {
      if (swaps && next == loaded) continue;
      const float gain = Foresee(sight, fan.path.cell, swaps ? next : loaded);
      const float value = gain - doubt * std::max(gain, 1.f) - (swaps ? kSwapDoubt : 0);
      if (value > best.value) best = {value, (fan.first + fan.last) / 2, fan.path.rebounds, swaps};
    }
  }
  return best;
}

bool IsOver() {
  return GamePlay::GameStatus() == GameState::Win || GamePlay::GameStatus() == GameState::GameOver;
}

void CloseHint(Driver& driver) {
  for (const std::string& path : PressablePaths()) {
    if (path.ends_with("/Close")) return driver.Tap(path);
  }
}

/// False when the level ended before the shot.
bool TakeTurn(Driver& driver, Generator& hand) {
  const bool fieldMoves = LevelData::mode == ModeGame::Cage || LevelData::mode == ModeGame::Chameleon;
  Choice choice = Choose(true);
  for (int i = 0; fieldMoves && choice.value < kUsefulShot && i < kMostHesitations; ++i) {
    driver.Wait(kHesitation);
    if (!AwaitTurn(driver)) return false;
    choice = Choose(true);
  }
  if (choice.swaps) {
    // The swap button comes back a moment after each shot.
    if (driver.WaitFor([] { return CanPress(kSwapButton); }, 1)) driver.Tap(kSwapButton);
    if (!AwaitTurn(driver)) return false;
    choice = Choose(false);
  }
  const float unsteadiness = kUnsteadiness + kUnsteadinessPerRebound * static_cast<float>(choice.rebounds);
  const Vec2 finger = PixelOf(AimPoint(choice.degrees + hand.Between(-unsteadiness, unsteadiness)));
  driver.Touch(TouchPhase::kDown, finger);
  driver.Touch(TouchPhase::kUp, finger);
  return true;
}

}  // namespace

bool AwaitTurn(Driver& driver) {
  const auto isTurn = [] { return (IsInLevel() && IsOver()) || (IsLevelReady() && ShownPopups().empty()); };
  for (double waited = 0; !driver.WaitFor(isTurn, kSecondsBetweenGlances); waited += kSecondsBetweenGlances) {
    if (!IsInLevel()) throw DriverError("no level is running");
    if (waited > kLongestStall)
      throw DriverError(fmt::format("the level stalled in {}", NameOf(GamePlay::GameStatus())));
    if (!GamePlay::IsPlaying() || !ShownPopups().empty()) CloseHint(driver);
  }
  return !IsOver();
}

Outcome PlayLevel(Driver& driver) {
  if (!driver.WaitFor(IsInLevel, 1)) throw DriverError("no level is running");
  Outcome outcome{.fewestShotsLeft = INT_MAX};
  Generator hand(Generator(Random()).Next());  // Follows the seed, and draws nothing from the game.
  while (AwaitTurn(driver)) {
    const int shotsLeft = LevelData::limitAmount;
    if (!TakeTurn(driver, hand)) break;
    outcome.fewestShotsLeft = std::min(outcome.fewestShotsLeft, shotsLeft);
    if (++outcome.shotsFired > kMostShots) throw DriverError("the level does not end");
  }
  // A goal that is still on its way can turn a loss into a win.
  const auto isDecided = [] {
    return GamePlay::GameStatus() == GameState::Win || GamePlay::Instance->winStarted ||
           GamePlay::Instance->MenuGameOver;
  };
  if (!driver.WaitFor(isDecided)) throw DriverError("the level was neither won nor lost");
  outcome.won = GamePlay::GameStatus() == GameState::Win || GamePlay::Instance->winStarted;
  return outcome;
}

void AwaitEndScreen(Driver& driver) {
  if (!driver.WaitFor([] { return !ShownPopups().empty(); }, kLongestEnding))
    throw DriverError("no screen followed the level");
}

}  // namespace glimtor::bot
