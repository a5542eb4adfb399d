/*
 * Adjusts small view details each frame from the game's state or the clock; `UIHelper` alone waits
 * for a call.
 */
#include "game/ui/small_behaviours.h"

#include <algorithm>

#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "game/progress/init_script.h"
#include "game/ui/animation_manager.h"

namespace glimtor {

void PlusBtnClose::Update() {
  const bool full = InitScript::Lifes == InitScript::CapOfLife;
  plusBtn->SetOpacity(full ? 0.5f : 1);
  plusBtn->Get<Button>()->SetInteractable(!full);
}

void PauseButton::Update() {
  Self()->Get<Button>()->SetInteractable(AnimationManager::MayPause() || IsShownInCanvas("MenuSettings"));
}

void OpacityRamp::Update() {
  const float step = changeSpeed * DeltaTime();
  // The clamp shortens the last step in either direction, so the fade settles on `goal_` and the
  // equality test can end it. At speed 4, going from 0 to 1 takes 0.25 s.
  opacity += std::clamp(goal_ - opacity, -step, step);
  Self()->SetOpacity(opacity);
  if (opacity == goal_) SetEnabled(false);
}

void UIHelper::_Run() {
  // Hiding goes first, so an object in both lists ends up shown.
  for (const Node object : hide) object->Hide();
  for (const Node object : show) object->Show();
}

void DisplayFPS::Update() {
  constexpr float kSmoothing = 0.1f;
  frameSeconds_ = Lerp(frameSeconds_, Clock().UnscaledDelta(), kSmoothing);
  Self()->Get<Text>()->SetText(
      fmt::format("{:.1f} ms ({:.0f} fps)", frameSeconds_ * 1000, 1 / frameSeconds_));
}

}  // namespace glimtor
