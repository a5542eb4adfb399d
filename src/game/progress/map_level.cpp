/*
 * Draws a level's button from its lock and star count and turns a tap on it into a level choice.
 * State may arrive before the pictures exist: UpdateState stores it, and Wake builds the pictures
 * and draws what was stored.
 */
#include "game/progress/map_level.h"

#include "engine/animation/tween.h"
#include "engine/host/input.h"
#include "game/progress/levels_map.h"
#include "game/progress/map_camera.h"

namespace glimtor {

void MapLevel::Wake() {
  dress(*this);
  Redraw();
}

void MapLevel::UpdateState(int starsCount, bool isLocked) {
  StarsCount = starsCount;
  IsLocked = isLocked;
  // Lock stands for all the pictures: while it is empty, dress has not filled in the nodes that
  // Redraw reaches through.
  if (Lock) Redraw();
}

void MapLevel::SetReleased(bool released) { released_ = released; }

void MapLevel::Redraw() {
  Lock->SetActive(IsLocked);
  Next->SetActive(!IsLocked && StarsCount == 0);
  const int stars = LevelsMap::IsStarsEnabled() ? StarsCount : 0;
  for (int i = 0; i < std::ssize(Stars); ++i) Stars[i]->SetActive(i < stars);
  // With two stars, Stars[0] and Stars[1] show, and of the sockets just SolidStars[2].
  for (int i = 0; i < std::ssize(SolidStars); ++i) SolidStars[i]->SetActive(i == stars);
}

void MapLevel::OnDisable() { Face->SetLocalScale(1); }

void MapLevel::OnPressDown() {
  if (LevelsMap::GetIsClickEnabled() && !IsAnyPopupOpen()) Run(FollowFinger());
}

Task MapLevel::FollowFinger() {
  StopTweens(Face);
  Face->SetLocalScale(ClickScale);
  co_await Until{[] { return !Input().TouchHeld() || LevelsMap::instance->MapCamera->WasDragged(); }};
  Face->SetLocalScale(OverScale);
  TweenScale(Face, {1, 1}, {.seconds = 0.18f, .ease = Ease::kOutBack});
}

void MapLevel::OnClick() {
  if (!released_ || !LevelsMap::GetIsClickEnabled() || IsAnyPopupOpen()) return;
  LevelsMap::OnLevelSelected(Number);
}

void MapLevel::OpenLevelForAutomatedTest(int number) { LevelsMap::OnLevelSelected(number); }

}  // namespace glimtor
