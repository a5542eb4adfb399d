// From the release to the end of a flight that does not land in the grid.

#include "engine/host/input.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "game/common/layers.h"
#include "game/common/saved_game.h"
#include "game/common/sounds.h"
#include "game/field/ball.h"
#include "game/field/draw_line.h"
#include "game/field/grid.h"
#include "game/field/level_data.h"
#include "game/field/level_status.h"
#include "game/field/release_zones.h"
#include "game/level/mainscript.h"
#include "game/progress/init_script.h"
#include "game/ui/booster_buttons.h"
#include "game/ui/game_tutorial.h"

namespace glimtor {
namespace {

constexpr float kLaunchForce = 2000;
/// The lowest part of the screen, where lifting the finger shoots nothing, is its height over this.
constexpr float kDeadZoneDivisor = 3.5f;
/// A shot that is caught between obstacles, or goes level from wall to wall, is given up after this.
constexpr double kLongestFlight = 10;
constexpr float kFireBallTopMargin = 0.5f;
constexpr float kLosingZoneProbe = 0.1f;

void SpendShotBooster(BoostType spent) {
  // Stops at zero: a stock of 1 becomes 0, and a stock of 0 stays 0 instead of turning negative.
  Prefs().SetInt(NameOf(spent), std::max(Prefs().GetInt(NameOf(spent)) - 1, 0));
  ball::ReloadBoosts();
  RestoreBoosterButtons();
}

void EndAimLesson() {
  // The lesson belongs to the main game's first level; a reward game's level 1 must not end it.
  if (InRewardGame() || mainscript::Instance->currentLevel != 1) return;
  const Ref<GameTutorial> tutorial = GameTutorial::OfLevel();
  const Node hand = tutorial->AnimTutorial.front();
  // Once the hand is hidden, later shots in the level change nothing here.
  if (!hand->IsActive()) return;
  GameTutorial::step = 1;
  hand->Hide();
  tutorial->Self()->Hide();
}

}  // namespace

void ball::Update() {
  if (newBall && Input().TouchEnded()) TestRelease();
  // Both flags are needed, since a ball pushed up after a win has `setTarget` without being a
  // shot. A shot released in this frame is already checked here.
  if (setTarget && launched) FollowFlightRules();
}

bool ball::CanBeShot() const {
  const mainscript& level = *mainscript::Instance;
  // The ball's own flags rule out a second launch, and the level's `newBall` rules out a shot
  // while another is still on its way.
  return newBall && !launched && !setTarget && level.IsReadyToThrow() && !level.newBall &&
         LevelData::limitAmount >= 1 && IsInPlay() && Self()->IsShown() && !IsShownInCanvas("MenuSettings") &&
         !IsShownInCanvas("Quit");
}

void ball::TestRelease() {
  // On a screen 1400 high the limit is 1400 / 3.5 = 400, so lifting the finger at 400 or lower
  // does nothing.
  if (Input().ScreenPosition().y <= ScreenSize().y / kDeadZoneDivisor) return;
  if (!DrawLine::_instance->draw || !CanBeShot()) return;
  const std::optional<Vec2> aim = AimOfRelease(Input().WorldPosition());
  // A set `StopControl` swallows one release: the shot is refused, and the flag is cleared below
  // so that the next one counts. The early returns above leave it set.
  if (aim && !mainscript::StopControl) return Launch(*aim);
  mainscript::StopControl = false;
}

void ball::Launch(Vec2 releasePoint) {
  mainscript& level = *mainscript::Instance;
  level.boxCatapult->SetBusy({});
  level.comboActive = true;
  level.SetIsReadyToThrow(false);
  level.gameOverActive = false;
  // From here on `CanBeShot` is false for every ball until the level's `newBall` is cleared.
  level.newBall = Self();
  InitScript::Instance->BoostActivated = false;

  launched = setTarget = true;
  launchTime_ = Clock().Now();
  target = releasePoint;
  // Detached, so that no movement of the launcher can carry the shot along.
  Self()->SetParent({});
  (fireBall ? fireCircle : circle)->SetEnabled(true);
  RigidBody& body = *Self()->Get<RigidBody>();
  body.continuous = true;
  // Only the direction comes from the release point; a finger lifted farther away does not shoot
  // harder.
  body.AddForce(Normalized(target - Position()) * kLaunchForce);

  DrawLine& line = *DrawLine::_instance;
  line.Recoil();
  PlaySound(fireBall || colorBall ? sfx::launchingBooster : sfx::launching);
  if (line.ballHit) TriggerCameraMovement(line.ballHit->centroid.y);
  // A booster is paid for at the launch, not when it is loaded, so one that is never shot stays in
  // stock.
  if (fireBall || colorBall)
    SpendShotBooster(fireBall ? BoostType::FireBallBoost : BoostType::ColorBallBoost);
  EndAimLesson();
}

void ball::FollowFlightRules() {
  const mainscript& level = *mainscript::Instance;
  const float y = Position().y;
  if (y <= level.bottomBorder || Clock().Now() - launchTime_ > kLongestFlight) return EndLostShot();
  // A fire ball ends half a unit short of the border: with the border at 5, as soon as it is above
  // 4.5.
  if (fireBall && y > level.topBorder - kFireBallTopMargin) return EndFireBallAtTop();
  if (!fireBall && !touchedTop && y >= level.topBorder && target.y > 0 && IsRoundMode(LevelData::mode)) {
    // The bounce happens once. The ball may still be above the border in the next frame, and a
    // second flip would send it up again.
    touchedTop = true;
    Self()->Get<RigidBody>()->velocity.y *= -1;
  }
}

void ball::OnTriggerEnter(Collider& other) {
  // Contacts before the launch or after the end of the flight do not count.
  if (!launched || !setTarget) return;
  if (other.Self()->Name() == "BottomBorder") return EndLostShot();
  if (fireBall) Burn(other.Self());
}

// The shot has left through the bottom, has flown too long or has found no cell.
void ball::EndLostShot() {
  mainscript& level = *mainscript::Instance;
  // Cleared first, so that neither `Update` nor a trigger contact can end the same shot again.
  // This `newBall` is the ball's own flag; the level's, cleared below, refers to the shot.
  setTarget = launched = newBall = false;
  Self()->Get<RigidBody>()->velocity = {};
  level.newBall = {};
  // Gives the launcher back, which `Launch` had closed.
  level.SetIsReadyToThrow(true);
  level.Run(level.destroyAloneBall(true));
  level.checkBall = Self();
  DestroySingle(Self());
  level.SetComboCount(0);
  if (fireBall) Self()->Destroy();  // A fire ball is never popped.
}

void ball::CheckBallCrossedBorder() {
  const LayerMask zones = MaskOf(layer::kLosingZone, layer::kLauncherBall);
  // Only balls on the field layer are tested, so the waiting ball and falling ones are not popped
  // for being near the launcher.
  if (Self()->Layer() == layer::kBall && !OverlapCircle(Position(), kLosingZoneProbe, zones).empty()) {
    DestroySingle(Self());
  }
}

void ball::TriggerCameraMovement(float positionY) {
  const float y = positionY != 0 ? positionY : Position().y;
  if (y > mainscript::Instance->topScreenDistanceToCenter) mainscript::Instance->StartCameraMovement(y);
}

}  // namespace glimtor
