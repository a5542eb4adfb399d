// Which colours the launcher offers, and the swap.

#include <algorithm>

#include "engine/animation/tween.h"
#include "game/field/ball.h"
#include "game/field/bouncer.h"
#include "game/field/color_ball_script.h"
#include "game/field/creator_ball.h"
#include "game/field/grid.h"
#include "game/level/boost_variables.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr int kSameColorRefills = 2;

bool IsInPlay(BallColor color) { return std::ranges::count(*mainscript::colorsDict, color) > 0; }

void MoveInto(Ref<Grid> box, Node moved, Action done = {}) {
  box->busy = moved;
  moved->Get<ball>()->mesh = box->Self();
  TweenPosition(moved, box->Self()->Position(), {.seconds = bouncer::kSeconds, .done = std::move(done)});
}

}  // namespace

void mainscript::GetColorsInGame() {
  colorsDict->clear();
  for (const Node object : Balls->Children()) {
    const std::optional<BallColor> color = ColorInTag(object->Tag());
    // A falling ball no longer keeps its colour in play, and each colour is listed once.
    if (color && !IsInPlay(*color) && !object->Get<ball>()->falling) colorsDict->push_back(*color);
  }
}

Task mainscript::CheckColors() {
  GetColorsInGame();
  SetColorsForNewBall();
  co_await NextFrame{};
}

void mainscript::SetColorsForNewBall() {
  const Node loaded = boxCatapult->busy;
  // With no colour in play there is nothing to pick from, so the loaded ball stays as it is.
  if (!loaded || colorsDict->empty()) return;
  // A booster has no colour to lose, and a shot keeps the one that it left with.
  const Ref<ball> record = loaded->Get<ball>();
  if (record->colorBall || record->fireBall || record->launched) return;
  const Ref<ColorBallScript> look = loaded->Get<ColorBallScript>();
  if (!IsInPlay(look->mainColor)) look->SetColor(Random().Pick(*colorsDict));
}

bool mainscript::CountSameColor() {
  if (!boxSecond->busy || !boxCatapult->busy) return false;
  // Two matches in a row return true and start the count afresh; a pair that differs resets it,
  // and an empty box leaves it alone.
  changeBall = boxSecond->busy->Tag() == boxCatapult->busy->Tag() ? changeBall + 1 : 0;
  if (changeBall < kSameColorRefills) return false;
  changeBall = 0;
  return true;
}

void mainscript::CheckSameColor() {
  if (CountSameColor()) boxSecond->busy->Get<ColorBallScript>()->ChangeRandomColor();
}

void mainscript::ChangeBoost() {
  // With the extra box three balls rotate: second to catapult, first to second, loaded to first.
  // Without it last and next are the same ball, and the two just swap.
  const Ref<Grid> lastBox = BoostVariables::ExtraSwitchBallsBoost ? boxFirst : boxSecond;
  // All three are read before any moves, since MoveInto overwrites busy.
  const Node loaded = boxCatapult->busy;
  const Node next = boxSecond->busy;
  const Node last = lastBox->busy;
  if (!loaded || !next || !last || Grid::waitForAnim || IsCameraMoving()) return;
  if (loaded->Get<ball>()->launched) return;

  Grid::waitForAnim = true;
  loaded->Get<ball>()->newBall = false;
  MoveInto(boxCatapult, next, {next->Get<bouncer>(), &bouncer::newBall});
  // In a plain swap this would send next back to the box it is leaving.
  if (last != next) MoveInto(boxSecond, last);
  MoveInto(lastBox, loaded);
  // The ball now loaded may have a colour that has left the field.
  Run(CheckColors());
}

Node mainscript::createFirstBall(Vec2 position) {
  return creatorBall::Instance->createBall(position, BallColor::random, true);
}

}  // namespace glimtor
