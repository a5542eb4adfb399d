/*
 * Runs the crown streak, whose state is two stored numbers and the countdown in `InitScript`. The
 * end of the countdown resets all of them, and the button in the canvas is hidden while no
 * countdown runs. Marker and bar read the stored step only as they are enabled.
 */
#include "game/level/crown_streak.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/common/sounds.h"
#include "game/progress/init_script.h"

namespace glimtor {
namespace {

constexpr int kPeriodEnded = 2;  // Of "SessionCrown".
constexpr double kMarkerDelay = 1;

/// From 0.
int StepIndex() { return std::clamp(Prefs().GetInt(key::kCrownNumber), 1, kCrownSteps) - 1; }

}  // namespace

void CrownPeriod::Update() {
  if (InitScript::RestLifeTimerCrown.HasRunOut()) ResetTimer();
}

void CrownPeriod::ResetTimer() {
  Prefs().SetInt(key::kSessionCrown, kPeriodEnded);
  // `StepIndex` clamps this 0 to 1, so the marker and the bar fall back to the first step.
  Prefs().SetInt(key::kCrownNumber, 0);
  InitScript::RestLifeTimerCrown.Stop();
}

void CrownTimer::Update() {
  if (!InitScript::RestLifeTimerCrown.IsRunning()) InCanvas("CrownGameButton")->Hide();
}

int CrownTimer::Number() const { return InitScript::RestLifeTimerCrown.WholeSeconds(); }

void CrownTimer::Write(Text& text, int seconds) const { text.SetText(HoursMinutesAndSeconds(seconds)); }

void CrownStatus::OnEnable() {
  // A stored 3 is index 2, so the marker walks from `points[1]` to `points[2]`. At 0 or 1 both
  // ends are `points[0]`, and it stays there without delay or sound.
  Run(moveCharacter(points[std::max(StepIndex() - 1, 0)], points[StepIndex()]));
}

Task CrownStatus::moveCharacter(Node from, Node to) {
  const Vec2 firstPos = from->LocalPosition(), lastPos = to->LocalPosition();
  Self()->SetLocalPosition(firstPos);
  if (from == to) co_return;
  co_await Seconds{kMarkerDelay};
  const float seconds = Length(lastPos - firstPos) / kPixelsPerUnit;  // A world unit a second.
  co_await Animate(seconds, Ease::kLinear, [=, this](float share) {
    Self()->SetLocalPosition(firstPos + (lastPos - firstPos) * share);
  });
  PlaySound(sfx::star);
}

void CrownStatusBar::OnEnable() {
  timer->Hide();
  // Built on the scale noted in `Wake`, so enabling the bar again doesn't add the growth twice.
  Self()->SetLocalScale({baseScale_ + kGrowth[StepIndex()], 1});
}

void CrownStatusBar::OnDisable() {
  if (timer) timer->Show();
}

}  // namespace glimtor
