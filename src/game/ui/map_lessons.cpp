/*
 * Keeps the turns in the order they were asked for and works on the front one only. Teach and
 * Point add to the list through TakeTurn, and LateUpdate then shows, covers, times or ends the
 * front turn. Finish removes it, runs its callback and repeats a level offer that HoldsLevelOffer
 * held back.
 */
#include "game/ui/map_lessons.h"

#include <algorithm>

#include "game/progress/level_unlock_manager.h"
#include "game/ui/escape.h"

namespace glimtor {

void MapLessons::Teach(Node lesson, Action done, double seconds, Action shown) {
  TakeTurn({lesson, std::move(done), seconds, seconds == kUntilDone, std::move(shown)});
}

void MapLessons::Point(Node pointer, Action shown) {
  TakeTurn({pointer, {}, kUntilDone, false, std::move(shown)});
}

void MapLessons::Withdraw(Node pointer) {
  pointer->Hide();
  if (Instance) std::erase_if(Instance->turns_, [&](const Turn& turn) { return turn.lesson == pointer; });
}

void MapLessons::TakeTurn(Turn turn) {
  // Without an instance there is no queue: the lesson shows at once and both callbacks run
  // immediately.
  if (!Instance) {
    turn.lesson->Show();
    if (turn.firstShown) turn.firstShown();
    if (turn.done) turn.done();
    return;
  }
  std::vector<Turn>& turns = Instance->turns_;
  if (std::ranges::count(turns, turn.lesson, &Turn::lesson) == 0) turns.push_back(std::move(turn));
}

bool MapLessons::HoldsLevelOffer() {
  if (!Instance) return false;
  Instance->offerHeld_ = std::ranges::any_of(Instance->turns_, &Turn::holdsOffer);
  return Instance->offerHeld_;
}

bool MapLessons::TakeBackKey() {
  if (!Instance || Instance->turns_.empty()) return false;
  const Turn& turn = Instance->turns_.front();
  if (!turn.shown || !turn.holdsOffer) return false;
  // Either way the lesson goes inactive, if its button closes it, and LateUpdate then finishes the
  // turn.
  if (!PressCloseButton(turn.lesson)) turn.lesson->Hide();
  return true;
}

// Late, so that it sees every popup that this frame has opened before anything is drawn.
void MapLessons::LateUpdate() {
  if (turns_.empty()) return;
  Turn& turn = turns_.front();
  // A popup's cover clears `shown` below, so hiding for that reason is never mistaken for the end.
  if (turn.shown && !turn.lesson->IsActive()) return Finish();  // The player, or its own popup, took it away.
  const bool covered = IsAnyPopupOpen();
  if (!turn.shown) {
    if (covered) return;
    turn.lesson->Show();
    turn.shown = true;
    // Emptied as it is taken, so showing again after a cover doesn't run it twice.
    if (const Action shown = std::exchange(turn.firstShown, {})) shown();
  } else if (covered) {
    turn.lesson->Hide();
    turn.shown = false;
  } else if ((turn.secondsLeft -= DeltaTime()) <= 0) {
    turn.lesson->Hide();
    Finish();
  }
}

void MapLessons::Finish() {
  // Moved out and erased before it runs, so the callback may ask for another lesson.
  const Action done = std::move(turns_.front().done);
  turns_.erase(turns_.begin());
  if (done) done();
  if (std::exchange(offerHeld_, false)) OfferNextLevel();
}

}  // namespace glimtor
