#include "game/field/draw_line.h"

#include "engine/animation/animator.h"
#include "engine/host/input.h"
#include "engine/render/camera.h"
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/creator_ball.h"
#include "game/field/grid.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "game/ui/game_tutorial.h"

namespace glimtor {
namespace {

constexpr LayerMask kInTheWay = MaskOf(layer::kBall, layer::kBorder, layer::kTopBorder);
constexpr float kReach = 100;
/// The lowest part of the screen, where a touch does not aim, is its height over this.
constexpr float kDeadZoneDivisor = 5;
/// How long after a popup has gone, or play has resumed, a new press still counts as meant for it.
constexpr double kCoverGrace = 0.5;
/// A finger that rests between these heights has taken the shot back.
constexpr float kCancelBottom = -4.5f;
constexpr float kCancelTop = -3.9f;

bool Rebounds(const CastHit& hit) {
  if (hit.object->Name() == "TopBorder") return IsRoundMode(LevelData::mode);
  return hit.object->Tag() == tag::kBorder || hit.object->Tag().starts_with(tag::family::kMushroom);
}

void HideLessonDots() {
  if (mainscript::Instance->currentLevel != 1) return;
  const Node hand = GameTutorial::OfLevel()->AnimTutorial.front();
  if (hand->IsActive()) hand->Child("Level1Step2/Pointers")->Hide();
}

}  // namespace

void DrawLine::Start() {
  GeneratePoints();
  HidePoints();
}

void DrawLine::Update() {
  const bool wasDrawn = draw;
  FollowCover();
  if (Input().TouchHeld()) TestAiming();
  if (Input().TouchEnded()) {
    mainscript::StopControl = false;
    isFirstTimeAiming = true;
  }
  if (!Input().TouchHeld()) draw = false;
  if (draw) FollowFinger();
  if (wasDrawn && !draw) HidePoints();
}

bool DrawLine::MayAimNow() const { return GamePlay::IsPlaying() && Clock().Now() >= coveredUntil_; }

// A popup may close itself just as a finger comes down on it, so the press is judged as it begins. One
// that a popup interrupts has lost its aim for good: the player's mind was on the popup, not on the shot.
void DrawLine::FollowCover() {
  if (IsAnyPopupOpen() || !GamePlay::IsPlaying()) {
    coveredUntil_ = Clock().Now() + kCoverGrace;
    pressMayAim_ = draw = false;
  }
  if (Input().TouchBegan()) pressMayAim_ = MayAimNow() && !Input().IsOverInterface();
}

void DrawLine::TestAiming() {
  if (GamePlay::GameStatus() == GameState::BlockedGame) creatorBall::Instance->speedUpMoveCor = true;
  if (!pressMayAim_ || !GamePlay::IsPlaying() || Input().IsOverInterface()) return;
  if (Input().ScreenPosition().y <= std::floor(ScreenSize().y / kDeadZoneDivisor)) return;
  const mainscript& level = *mainscript::Instance;
  draw = Input().WorldPosition().y > Self()->Position().y && !level._Wait && !level.dropingDown;
  if (draw) HideLessonDots();
}

void DrawLine::FollowFinger() {
  const Vec2 mousePos = Input().WorldPosition();
  const bool restsOnLauncher = mousePos.y >= kCancelBottom && mousePos.y <= kCancelTop;
  if (restsOnLauncher && !Grid::waitForAnim) {
    mainscript::StopControl = true;
    draw = false;
    return;
  }
  lastMousePos =
      std::exchange(isFirstTimeAiming, false) ? mousePos : Lerp(lastMousePos, mousePos, followSpeed);
  Cast();
  pointerArm->SetRotation(AngleOf(lastMousePos - waypoints[0]) - 90);
  // While the next ball is on its way in, the shot is not taken back, but the dots hide all the same.
  restsOnLauncher ? HidePoints() : GeneratePositionsPoints();
}

void DrawLine::Cast() {
  const Vec2 origin = Self()->Position();
  const Vec2 direction = Normalized(lastMousePos - origin);
  ballHit = CastCircle(origin, ball::kRadius, direction, kReach, kInTheWay);
  const Vec2 first = ballHit ? ballHit->centroid : origin;
  waypoints = {origin, first, first};

  const Node loaded = mainscript::Instance->boxCatapult->busy;
  if (!ballHit || !Rebounds(*ballHit) || !loaded || loaded->Get<ball>()->fireBall) return;
  ballHit = CastCircle(first, ball::kRadius, Reflect(direction, ballHit->normal), kReach, kInTheWay);
  if (ballHit) waypoints[2] = ballHit->centroid;
}

std::optional<hex::Cell> DrawLine::CellAimedAt() const {
  if (!ballHit || !ballHit->object || Rebounds(*ballHit)) return std::nullopt;
  const bool onBall = ballHit->object->Layer() == layer::kBall;
  return creatorBall::Instance->LandingCell(ballHit->centroid, onBall ? ballHit->object : nullptr);
}

void DrawLine::Recoil() { launcher->Get<Animator>()->Play("Shoot"); }

}  // namespace glimtor
