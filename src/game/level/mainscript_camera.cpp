// The camera follows the action above the screen, lingers there, and glides back.

#include <cmath>

#include "engine/render/camera.h"
#include "game/field/creator_ball.h"
#include "game/field/grid.h"
#include "game/level/background.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

/// How far the camera rises beyond what it needs to show the ball.
constexpr float movOffset = 2;
constexpr float kStartSpeed = 0.2f;
constexpr float kCrawlSpeed = 0.1f;
constexpr float kCloseEnough = 0.05f;

// The rates at which the speed nears its limit.
constexpr float cameraSpeedAdjustmentToBallSpeedUpCoEff = 3;
constexpr float cameraSpeedAdjustmentToBallSlowDownCoEff = 1.5f;
constexpr float cameraSpeedAdjustmentToOriginalSpeedUpCoEff = 3;
constexpr float cameraSpeedAdjustmentToOriginalSlowDownCoEff = 0.25f;

// In the steady style the speeds are units per second. In the smooth style they are the share of
// the remaining way covered per second, so 3 in a frame of 0.02 seconds covers 6% of what is left.
struct Style {
  float moveMaxSpeed;
  float moveMinSpeed;
  /// The speed that a slowing camera tends to.
  float finalSpeed;
};
constexpr Style kSmooth{3, 0.5f, 0.5f};
constexpr Style kSteady{13, 0.75f, kCrawlSpeed};

/// Where the first, second and last third of a way end.
std::array<float, 3> Thirds(float from, float to) {
  return {Lerp(from, to, 1.f / 3), Lerp(from, to, 2.f / 3), to};
}

}  // namespace

void mainscript::SetCameraFlagColorFromBackground() {
  Self()->Get<Camera>()->background = Background::Instance->SkyColor();
}

// Call this with the camera in its home place, since the return trip ends at the position stored
// here. barMiddle has to be set before TrackTopOfScreen measures it.
void mainscript::SetCameraMovementPositions() {
  CameraStartingPosition = Self()->Position();
  barMiddle = InCanvas("bar_middle");
  TrackTopOfScreen();
}

void mainscript::TrackTopOfScreen() {
  // The canvas catches up with the camera only once a frame, so measure within the canvas.
  const float halfHeight = barMiddle->Parent()->Size().y / 2;
  // Takes the bar to touch the top of the canvas. With a half height of 960 and the bar's middle
  // at 900, the bar is 120 high and its lower edge lies 840 above the centre, before scaling.
  const float barHeight = 2 * (halfHeight - barMiddle->LocalPosition().y);
  topScreenDistanceToCenter =
      Self()->Position().y + (halfHeight - barHeight) * barMiddle->Parent()->LocalScale().y;
}

void mainscript::StartCameraTimer(float waitTime) {
  if (waitTime == 0) waitTime = isExplosionHappened ? cameraWaitTimeBase : cameraWaitTimeReduced;
  // The longer wait wins: a request for no more than what is left changes nothing. Otherwise the
  // old countdown is stopped first, or two would subtract from the same timer.
  if (waitTime <= cameraWaitTimer) return;
  cameraWaitTimer = waitTime;
  CameraWaitTimerCoroutine.Stop();
  CameraWaitTimerCoroutine = Run(CameraWaitTimer());
}

Task mainscript::CameraWaitTimer() {
  canCameraMoveDown = false;
  while (cameraWaitTimer > 0) {
    cameraWaitTimer -= DeltaTime();
    co_await NextFrame{};
  }
  canCameraMoveDown = true;
}

// Both trips are stopped, so that one task at a time moves the camera. A ball at 12 with the top
// at 10 gives a rise of 4, two of it from movOffset.
void mainscript::StartCameraMovement(float ballYPosition) {
  CameraMoveToBallCoroutine.Stop();
  CameraMoveToOrgCoroutine.Stop();
  const float rise = ballYPosition - topScreenDistanceToCenter + movOffset;
  CameraMoveToBallCoroutine = Run(CameraMovementCor(Self()->Position().y + rise));
}

Task mainscript::CameraMovementCor(float targetHeight) {
  const Style style = isMovingSmooth ? kSmooth : kSteady;
  const auto stops = Thirds(Self()->Position().y, targetHeight);
  isCameraMovingToBall = true;
  ShowWaitingBalls(false);
  StartFromRest();

  // A trip that was stopped in its middle third leaves this flag set; the new one then goes
  // straight on at the speed already reached.
  if (!isCameraOnNormalSpeed) {
    isCameraSpeedingUp = true;
    co_await MoveCameraTo(stops[0], style.moveMaxSpeed, cameraSpeedAdjustmentToBallSpeedUpCoEff);
    isCameraSpeedingUp = false;
  }
  isCameraOnNormalSpeed = true;
  co_await MoveCameraTo(stops[1]);
  isCameraOnNormalSpeed = false;
  isCameraSlowingDown = true;
  co_await MoveCameraTo(stops[2], style.finalSpeed, cameraSpeedAdjustmentToBallSlowDownCoEff,
                        style.finalSpeed);
  isCameraSlowingDown = false;

  // The linger starts on arrival, unless a longer wait, such as the one DestroyCor asks for, is
  // still running.
  StartCameraTimer();
  while (!canCameraMoveDown) co_await NextFrame{};
  ClearUpCameraBalls();
  StartCameraOriginalMov();
  isCameraMovingToBall = canCameraMoveDown = isExplosionHappened = false;
}

void mainscript::StartCameraOriginalMov() {
  CameraMoveToOrgCoroutine.Stop();
  CameraMoveToOrgCoroutine = Run(CameraToOriginalPositionCor());
}

Task mainscript::CameraToOriginalPositionCor() {
  isCameraMovingToOrg = true;
  while (isCameraMovingToBall) co_await NextFrame{};
  const Style style = isMovingSmooth ? kSmooth : kSteady;
  const auto stops = Thirds(Self()->Position().y, CameraStartingPosition.y);
  ShowWaitingBalls(false);
  StartFromRest();
  // DestroyAloneBallAfterWhile leaves this step out while the camera moves, so it is made up for
  // here.
  if (IsWallMode(LevelData::mode)) creatorBall::Instance->MoveLevelDown();

  co_await MoveCameraTo(stops[0], style.moveMaxSpeed, cameraSpeedAdjustmentToOriginalSpeedUpCoEff);
  co_await MoveCameraTo(stops[1]);
  // The steady style aims at 0.1 but stops slowing once the speed is at or below 0.75, so the last
  // stretch does not crawl.
  co_await MoveCameraTo(stops[2], style.finalSpeed, cameraSpeedAdjustmentToOriginalSlowDownCoEff,
                        style.moveMinSpeed);

  // MoveCameraTo stops up to 0.05 short, and without this the error would stay.
  Self()->SetPosition(CameraStartingPosition);
  ShowWaitingBalls(true);
  _Wait = isCameraMovingToOrg = false;
  ClearUpCameraBalls();
  Run(CheckColors());
}

void mainscript::StartFromRest() {
  if (!isCameraSpeedingUp && !isCameraOnNormalSpeed && !isCameraSlowingDown) cameraCurrentSpeed = kStartSpeed;
}

Task mainscript::MoveCameraTo(float stop, float speedLimit, float rate, float whileAbove) {
  while (std::abs(Self()->Position().y - stop) > kCloseEnough) {
    const Vec2 from = Self()->Position();
    const Vec2 to{from.x, stop};
    const float step = cameraCurrentSpeed * DeltaTime();
    Self()->SetPosition(isMovingSmooth ? Lerp(from, to, Clamp01(step)) : MoveTowards(from, to, step));
    if (cameraCurrentSpeed > whileAbove) {
      // From 0.2 towards 13 at rate 3, a frame of 0.02 seconds gives 0.2 + 0.06 * 12.8 = 0.968.
      // The clamp keeps a long frame from overshooting the limit.
      cameraCurrentSpeed = Lerp(cameraCurrentSpeed, speedLimit, Clamp01(rate * DeltaTime()));
    }
    co_await NextFrame{};
  }
}

void mainscript::ShowWaitingBalls(bool shown) {
  // Only their pictures: hiding an object would end its tasks.
  for (const Ref<Grid> box : {boxCatapult, boxSecond, boxFirst}) {
    if (!box->busy || box->busy->Parent() != Node(Self())) continue;
    box->busy->SetOpacity(shown ? 1 : 0);
    if (shown) box->busy->SetPosition(box->Self()->Position());
  }
}

void mainscript::ClearUpCameraBalls() {
  for (const Node child : Self()->Children()) {
    // Balls that wait in the boxes can be children of the camera too and must survive.
    const bool held = child == boxCatapult->busy || child == boxSecond->busy || child == boxFirst->busy;
    if (!held && child->Name().starts_with("ball")) child->Destroy();
  }
}

}  // namespace glimtor
