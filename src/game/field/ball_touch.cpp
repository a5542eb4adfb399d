// What the balls beside a landed shot do, the black hole and the clouds.

#include "game/field/ball.h"
#include "game/field/color_ball_script.h"
#include "game/field/level_data.h"
#include "game/field/special_kinds.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr float kTouchReach = 0.5f;
constexpr std::size_t kMostTouched = 10;
constexpr float kCloudReach = 1;
constexpr float kCloudSeconds = 1;
constexpr float kSwallowSeconds = 0.5f;

}  // namespace

// Lets the balls beside the shot react, and pops the shot for those that did. The ball it landed
// on is taken out first.
void ball::FindLight(Node activatedByBall, Node firstCollidedBall) {
  std::vector<Node> touched = BallsWithin(kTouchReach);
  std::erase(touched, firstCollidedBall);
  if (touched.size() > kMostTouched) touched.resize(kMostTouched);

  bool poppedAny = false;
  for (const Node object : touched) {
    if (!Touch(*object->Get<ball>())) continue;
    DestroySingle(activatedByBall);
    poppedAny = true;
  }
  // Once after the loop, so loose balls are judged when the touched ones have had their turn.
  if (poppedAny) mainscript::Instance->checkAloneBalls();
}

// True when the ball reacted in a way that uses up the shot. Line balls react even when the game
// is not being played, the rest only while it is.
bool ball::Touch(ball& other) {
  const bool isLine = LineKindOf(other.Tag());
  if (!isLine && !GamePlay::IsPlaying()) return false;

  if (isLine || other.Is(BallColor::ivy)) {
    other.specialDestroyItem = true;
    other.SetOff();
  } else if (BombKindOf(other.Tag())) {
    // An exploding bomb must not cost the shot a second time.
    if (other.bombDestroy) return false;
    other.Detonate();
  } else if (const ShotsKind* kind = ShotsKindOf(other.Tag())) {
    // A fire ball passes shots balls by without effect, except `ball_nimal`.
    if (fireBall && !other.Is(BallColor::ball_nimal)) return false;
    LevelData::AddShots(kind->shots);
    DestroySingle(other.Self());
  } else if (other.Is(BallColor::wood)) {
    other.Crack();
  } else if (other.Is(BallColor::light) || other.Is(BallColor::wood2) || other.Is(BallColor::ice)) {
    if (other.Is(BallColor::ice)) LogError("NOT SPECIAL BALL TETİK 2");
    DestroySingle(other.Self());
  } else {
    // On the cloud, since the shot may be gone before the cloud has cleared.
    if (other.Is(BallColor::cloud)) other.Run(other.ChangeRandomColor());
    return false;
  }
  return true;
}

Task ball::BlackHoleCoruotine(Node blackHole) {
  collided = true;
  ShowEffect("Particles/BlackHole", {.position = blackHole->Position()}, kSwallowSeconds);
  Self()->SetOpacity(0);
  // The shot still takes a cell, unseen, so that the touch search has a place to start from. The
  // second argument keeps a colour ball from bursting here.
  co_await StopBallCor(true, true);

  FindLight(Self(), blackHole);
  // The shot gives up its cell before the check for loose balls, or they could seem to hang on it.
  Vanish();
  mainscript::Instance->SetIsReadyToThrow(true);
  mainscript::Instance->checkAloneBalls();
}

void ball::ShowCloudClearing() const {
  ShowEffect("Particles/Cloud_Destroy", {.position = Position(), .parent = Self()}, kCloudSeconds);
}

Task ball::ChangeRandomColor() {
  ShowCloudClearing();
  // The cloud turns after the one second that its effect lasts.
  co_await Seconds{kCloudSeconds};
  // A pop beside it may have cleared it already, and a falling ball must keep its tag.
  if (Is(BallColor::cloud)) Self()->Get<ColorBallScript>()->ChangeRandomColor();
}

void ball::CheckNearCloud() {
  for (const Node object : BallsWithin(kCloudReach)) {
    const Ref<ball> other = object->Get<ball>();
    // The query also finds balls that reach into the circle with just their edge. One whose centre
    // is 1.2 away may be returned, but is skipped because the limit is 1 between centres.
    if (!other->Is(BallColor::cloud) || Distance(RestPosition(), other->RestPosition()) > kCloudReach)
      continue;
    other->ShowCloudClearing();
    // Changes at once, without the wait, so a clearing already under way finds no cloud at its
    // end.
    object->Get<ColorBallScript>()->ChangeRandomColor();
  }
}

}  // namespace glimtor
