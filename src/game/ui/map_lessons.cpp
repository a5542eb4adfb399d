#include "game/ui/map_lessons.h"

#include <algorithm>

#include "game/progress/level_unlock_manager.h"
#include "game/ui/escape.h"

namespace glimtor {

void MapLessons::Teach(Node lesson, Action shown, Kind kind) {
  if (!Instance) {
    lesson->Show();
    if (shown) shown();
    return;
  }
  std::vector<Turn>& turns = Instance->turns_;
  if (std::ranges::count(turns, lesson, &Turn::lesson) == 0)
    turns.push_back({lesson, std::move(shown), kind});
}

bool MapLessons::HoldsLevelOffer() {
  if (!Instance) return false;
  Instance->offerHeld_ = std::ranges::count(Instance->turns_, Kind::kLesson, &Turn::kind) > 0;
  return Instance->offerHeld_;
}

bool MapLessons::TakeBackKey() {
  if (!Instance || Instance->turns_.empty()) return false;
  const Turn& turn = Instance->turns_.front();
  if (!turn.onShow || turn.kind != Kind::kLesson) return false;
  if (!PressCloseButton(turn.lesson)) turn.lesson->Hide();
  return true;
}

// Late, so that it sees every popup that this frame has opened before anything is drawn.
void MapLessons::LateUpdate() {
  if (turns_.empty()) return;
  Turn& turn = turns_.front();
  if (turn.onShow && !turn.lesson->IsActive())
    return Finish();  // The player, or its own popup, took it away.
  const bool covered = IsAnyPopupOpen();
  if (!turn.onShow && !covered) {
    turn.lesson->Show();
    turn.onShow = true;
    if (const Action shown = std::exchange(turn.shown, {})) shown();
  } else if (turn.onShow && covered) {
    turn.lesson->Hide();
    turn.onShow = false;
  }
}

void MapLessons::Finish() {
  turns_.erase(turns_.begin());
  if (std::exchange(offerHeld_, false)) OfferNextLevel();
}

}  // namespace glimtor
