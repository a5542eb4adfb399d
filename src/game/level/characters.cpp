/*
 * Chooses the characters' animations from the touch, the shots left and the win. Character::Update
 * hands touches to FollowTouch during play and strikes the win pose once, while Shooter adds a
 * patience timer and the cheer for a combo before calling it. Rooster plays clips directly, Lumo
 * drives flags and triggers of his animator, and the heroes have clips of their own. Idle and
 * CheckEnd are mostly called with a delay and read the shots and the win when they run, not when
 * the touch happened.
 */
#include "game/level/characters.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/host/input.h"
#include "game/common/sounds.h"
#include "game/field/draw_line.h"
#include "game/field/grid.h"
#include "game/field/level_data.h"
#include "game/level/game_play.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr std::array kPopups{"OutOfMoves",      "GemsShop",    "MenuComplete", "MenuGameOver",
                             "MenuPreGameOver", "PreTutorial", "MenuSettings", "Quit"};
constexpr float kTopBar = 5.68f;
constexpr float kFade = 0.1f;
constexpr int kFewShots = 3;
constexpr int kFewShotsForLumo = 5;

bool HasWon() { return GamePlay::Instance->winStarted; }
bool HasShots() { return LevelData::LimitAmount() > 0; }
// False with no shots left, so 1 to 3 shots mean fear, while 0 is left to the end checks.
bool HasAtMost(int shots) { return HasShots() && LevelData::LimitAmount() <= shots; }
bool IsLineDrawn() { return DrawLine::_instance->draw; }
bool IsNoShotOnItsWay() { return !mainscript::Instance->newBall; }

}  // namespace

void Character::Start() { anim = Self()->Get<Animator>(); }

void Character::Update() {
  // A release that shoots has emptied the launcher by now.
  if (GamePlay::IsPlaying() && (mainscript::Instance->boxCatapult->busy || Input().TouchEnded()))
    FollowTouch();
  // The exchange is reached only after a win, so the flag can't be used up earlier, and the pose
  // is struck a single time.
  if (HasWon() && !std::exchange(winActionTuna, true)) StrikeWinPose();
}

bool Character::NoteTouch() {
  // A touch while one of these popups is shown is meant for the popup, and worldPos keeps its old
  // value.
  if (std::ranges::any_of(kPopups, IsShownInCanvas)) return false;
  // On release the last held place is kept, and the aiming tests judge the release by it.
  if (!Input().TouchEnded()) worldPos = Input().WorldPosition();
  return true;
}

bool Character::IsInAimingZone() const {
  const auto within = [this](float low, float high) { return worldPos.y >= low && worldPos.y <= high; };
  // Two bands of height don't count as aiming: -6 lies in the lower one and -4 in the upper one,
  // while -5 between them does count.
  return !within(-6.6f, -5.8f) && !within(-4.5f, -3.1f) && !mainscript::StopControl;
}

void Character::CrossFade(std::string_view clip) { anim->CrossFade(clip, kFade); }

// Shooter

void Shooter::Start() {
  // Must come first, as it fetches the animator that the next lines hook into.
  Character::Start();
  anim->On("ComboSound", {this, &Shooter::ComboSound});
  anim->On("ComboSound2", {this, &Shooter::ComboSound2});
}

void Shooter::Update() {
  timeLeft -= DeltaTime();
  // The time runs on while timerDown is set, but the impatient clip is held back until it is
  // cleared.
  if (timeLeft < 0 && !timerDown && !HasWon()) {
    timeLeft = kPatience;
    Wait();
    if (!std::exchange(Done().onceTimeWait, true)) PlaySound(sfx::handShake);
    After(3, &Character::Idle);
  }
  if (!Done().onceTime && mainscript::Instance->comboObject->IsActive()) {
    Done().onceTime = true;
    // Drawn before Cheer, because Rooster picks his clip by whether this number is even.
    randomCombo = LookRandom().Between(0, 8);
    Log("COMBO : {}", randomCombo);
    Cheer();
    After(0.5, &Character::Idle);
    After(1.5, &Character::CheckEnd);
  }
  Character::Update();
}

void Shooter::ComboSound() { PlaySound(sfx::comboJump); }
void Shooter::ComboSound2() { PlaySound(sfx::comboJump2); }

void Shooter::RestartWait(bool held) {
  // A press holds the timer and a release frees it; both give the full patience back.
  timerDown = held;
  timeLeft = kPatience;
}

bool Shooter::IsAiming() const { return IsInAimingZone() && worldPos.y < kTopBar; }
bool Shooter::MayFret() const { return !winAction && !IsShownInCanvas("MenuComplete"); }

void Shooter::SettleAfterWin() {
  After(1.2, &Character::Idle);
  // Stops the impatient clip, and through MayFret the fearful one too, once the win has been
  // celebrated.
  timerDown = winAction = true;
}

// Rooster

void Rooster::Cheer() { CrossFade(randomCombo % 2 == 0 ? "combo_1" : "combo_2"); }
void Rooster::StrikeWinPose() { CrossFade(randomWin == 0 ? "win_1" : "win_2"); }

void Rooster::FollowTouch() {
  if (Input().TouchBegan() && IsNoShotOnItsWay()) {
    RestartWait(true);
    // NoteTouch has to run before IsAiming, since it stores the place that IsAiming reads.
    if (NoteTouch() && IsAiming() && !IsLineDrawn()) CrossFade(HasAtMost(kFewShots) ? "aimFear" : "aim");
  }
  if (!Input().TouchEnded()) return;
  RestartWait(false);
  if (!NoteTouch()) return;
  // A release in the aiming zone with the line drawn counts as a shot. Its check for the end comes
  // a second after Idle, so that "sad" isn't overwritten by it.
  IsAiming() && IsLineDrawn() ? After(1.5, &Rooster::CheckEnd) : Change();
  After(0.5, &Rooster::Idle);
}

void Rooster::Idle() {
  if (HasWon()) return;
  if (!HasAtMost(kFewShots)) return CrossFade("idle");
  if (!MayFret()) return;
  CrossFade("fear");
  // Keeps the impatient clip from replacing the fear; the next release frees the timer again.
  timerDown = true;
}

void Rooster::CheckEnd() {
  // A win with shots left and a loss without any are handled; a win on the very last shot falls
  // through both branches.
  if (HasShots() && HasWon()) {
    StrikeWinPose();
    SettleAfterWin();
  } else if (!HasShots() && !HasWon()) {
    CrossFade("sad");
  }
}

// Lumo

void LumoAnimationManager::Update() {
  EndCheck();
  Shooter::Update();
}

void LumoAnimationManager::Clear(std::initializer_list<std::string_view> flags) {
  for (const std::string_view flag : flags) anim->SetFlag(flag, false);
}

void LumoAnimationManager::EndCheck() {
  // Goes on only when the two are equal, which means a change: shots ran out while not yet ended
  // (both false), or extra shots came after the end (both true). In the steady states they differ
  // and nothing is triggered again.
  if (HasWon() || isGameEnded != HasShots()) return;
  isGameEnded = !HasShots();
  Clear({"isPanicIdle", "isHappyIdle", "Lose"});
  anim->SetFlag("isSadIdle", isGameEnded);
  // Extra shots cheer him up again.
  isGameEnded ? anim->SetTrigger("SadIdleTrig") : Idle();
}

void LumoAnimationManager::Cheer() { anim->SetTrigger("GoodMove"); }
void LumoAnimationManager::Change() { anim->SetTrigger("ChangeBallTrig"); }

void LumoAnimationManager::StrikeWinPose() {
  Clear({"isAiming", "isPanicAiming", "isPanicIdle", "isSadIdle", "Lose"});
  anim->SetFlag("isHappyIdle", true);
  anim->SetTrigger("HappyIdleTrig");
}

void LumoAnimationManager::FollowTouch() {
  // The exchange lets this through once per touch, on the first held frame, until the release
  // resets it.
  if (Input().TouchHeld() && !std::exchange(isAimAnimStarted, true)) {
    RestartWait(true);
    if (NoteTouch() && IsAiming() && !IsLineDrawn()) Aim();
  }
  if (!Input().TouchEnded()) return;
  isAimAnimStarted = false;
  RestartWait(false);
  if (!NoteTouch()) return;
  const bool shot = IsAiming() && IsLineDrawn();
  shot ? Idle() : Change();
  After(shot ? 0.5 : 1, &LumoAnimationManager::Idle);
}

void LumoAnimationManager::Aim() {
  const bool panics = HasAtMost(kFewShotsForLumo);
  // The fearful idle is cleared first, so that it doesn't compete with the fearful aim.
  if (panics) Clear({"isPanicIdle", "PanicIdleTrig"});
  anim->SetFlag("isAiming", !panics);
  anim->SetFlag("isPanicAiming", panics);
}

void LumoAnimationManager::Idle() {
  const bool panics = HasAtMost(kFewShotsForLumo);
  // With few shots left and fretting no longer allowed, the flags stay as they are instead of
  // falling back to the calm idle.
  if (HasWon() || (panics && !MayFret())) return;
  Clear({"isAiming", "isPanicAiming"});
  anim->SetFlag("isPanicIdle", panics);
  anim->SetTrigger(panics ? "PanicIdleTrig" : "Idle");
  if (panics) timerDown = true;
}

void LumoAnimationManager::CheckEnd() {
  // The win pose itself comes from Character::Update, so only the calming down is left to do here.
  if (HasShots() && HasWon()) return SettleAfterWin();
  if (HasShots() || HasWon()) return;
  Clear({"isPanicAiming", "isPanicIdle"});
  anim->SetTrigger("LoseTrig");
  anim->SetFlag("Lose", true);
}

// The heroes

void CoHeroAnimation::FollowTouch() {
  // NoteTouch stands last, so a touch that isn't a new press, or comes while a shot is on its way,
  // doesn't move worldPos.
  if (!Input().TouchBegan() || !IsNoShotOnItsWay() || !NoteTouch()) return;
  CrossFade(IsInAimingZone() ? "nisan" : "hit");
  After(1, &CoHeroAnimation::Idle);
  // A second later than Idle, which would otherwise cover the sad clip.
  if (IsInAimingZone()) After(2, &CoHeroAnimation::CheckEnd);
}

void CoHeroAnimation::Idle() {
  if (!HasWon()) CrossFade(HasAtMost(kFewShots) ? "endise" : "idle");
}

void CoHeroAnimation::CheckEnd() {
  if (!HasShots() && !HasWon()) CrossFade("sad");
}

}  // namespace glimtor
