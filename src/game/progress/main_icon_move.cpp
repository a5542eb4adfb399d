/*
 * Places the player's pin at the highest level won and walks it to the next one, with the map's
 * buttons off for the duration. Update separately shows the crown badge for the current streak
 * step. The walk restores the buttons when it ends, and OnDisable does so if it is cut short.
 */
#include "game/progress/main_icon_move.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/ui/widget.h"
#include "game/common/keys.h"
#include "game/common/layers.h"
#include "game/common/saved_game.h"
#include "game/common/sounds.h"
#include "game/progress/level_unlock_manager.h"
#include "game/progress/levels_map.h"
#include "game/progress/map_camera.h"
#include "game/progress/map_level.h"

namespace glimtor {
namespace {

constexpr float kSetOffDelay = 0.2f;
constexpr float kWalkingSpeed = 1;
constexpr int kFirstCrownStep = 2;
/// The pin rests this far below the next level's spot.
constexpr Vec2 kRestBelow{0, 0.25f};

Vec2 StandAt(int level) { return LevelsMap::GetLevel(level)->PathPivot->Position(); }

/// With a step from one level to another.
Task Walk(Node pin, Vec2 firstPos, Vec2 lastPos, bool steps) {
  if (steps) PlaySound(sfx::walk);
  co_await Animate(Distance(firstPos, lastPos) / kWalkingSpeed, Ease::kLinear,
                   [&](float t) { pin->SetPosition(Lerp(firstPos, lastPos, t)); });
}

}  // namespace

Task WalkBetweenLevels(Node pin, int from, int to) {
  return Walk(pin, StandAt(from), StandAt(to), from != to);
}

void MainIconMove::Start() {
  // The cap keeps won + 1 at or below the gate's level, whose marker is on the map. With nothing
  // won, the walk goes from 1 to 1, so the pin only sinks by 0.25 and no step sounds.
  const int won = std::clamp(HighestLevelWon(), 0, LevelUnlockManager::instance->GetTotalLevel() - 1);
  const int from = std::max(won, 1);
  Self()->SetPosition(StandAt(from));
  if (Prefs().GetInt(key::kOpenMenuPlay) == 1)
    LevelsMap::instance->MapCamera->SetPosition(StandAt(won + 1) - kRestBelow);
  Run(StartToMap(from, won + 1));
}

void MainIconMove::Update() {
  // Step 2 gives badge 0 and step 4 gives 2; steps 0 and 1 turn negative and match no crown.
  const int badge = std::max(Prefs().GetInt(key::kCrownNumber), 0) - kFirstCrownStep;
  for (int i = 0; i < std::ssize(Crowns); ++i) Crowns[i]->SetActive(i == badge);
}

Task MainIconMove::StartToMap(int from, int to) {
  co_await Seconds{kSetOffDelay};
  SwitchButtonsOff();
  co_await Walk(Self(), StandAt(from), StandAt(to) - kRestBelow, from != to);
  SwitchButtonsBackOn();
}

// Not those of a popup that greets the player meanwhile, which would look alive and do nothing.
void MainIconMove::SwitchButtonsOff() {
  for (const Ref<Widget>& widget : Widget::AllLive()) {
    const bool isOnMap = widget->Self()->EffectiveSorting().layer < sorting::kPopup;
    // Only widgets that answer taps now are kept, so one that was already off is not switched on
    // afterwards.
    if (widget->AnswersTaps() && isOnMap) activeButtons.emplace_back(widget);
  }
  for (const Ref<Widget>& button : activeButtons) button->SetEnabled(false);
}

void MainIconMove::SwitchButtonsBackOn() {
  // The exchange empties the list, so a second call does nothing. A widget may be gone by now,
  // hence the test.
  for (const Ref<Widget>& button : std::exchange(activeButtons, {})) {
    if (button) button->SetEnabled(true);
  }
}

}  // namespace glimtor
