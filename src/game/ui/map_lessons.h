#pragma once

// The map's lessons and hints take turns by one rule, kept here. One shows at a time, and only while no
// popup is open: a popup that opens takes it away until nothing covers the map again. A hint goes by
// itself after a while; a pointer stays until the player taps what it points at; a lesson stays until the
// player has done with it, and the arrival's offer of the next level waits for it. All draw under the
// popups, which are never theirs.

#include <limits>
#include <vector>

#include "game/common/common.h"

namespace glimtor {

class MapLessons final : public Behaviour {
 public:
  static constexpr double kHintSeconds = 6;
  static constexpr double kUntilDone = std::numeric_limits<double>::infinity();

  /// Shows `lesson` as soon as the rule lets it, for `seconds` on show. `shown` runs the first time it is
  /// drawn, which is when it counts as seen. `done` runs once it has gone for good, taken away by the
  /// player, by its own popup or by its time, so that a lesson that a kill or a new scene cut short is still
  /// due. One asked for again keeps its turn.
  static void Teach(Node lesson, Action done = {}, double seconds = kHintSeconds, Action shown = {});
  /// Shows `pointer` as soon as the rule lets it, until something else hides it; `shown` runs the first time
  /// it is drawn. It holds up neither the offer of the next level nor the back key.
  static void Point(Node pointer, Action shown = {});
  /// Hides `pointer` and drops its turn, also one still waiting: what it points at has been tapped.
  static void Withdraw(Node pointer);
  /// True while a lesson waits or shows; the offer is made again once it is done.
  static bool HoldsLevelOffer();
  /// The back key, on a map that no popup covers: a lesson on show takes it as its own Close would.
  /// False when none shows, and the key is the bare map's.
  static bool TakeBackKey();

 private:
  struct Turn {
    Node lesson;
    Action done;
    double secondsLeft;
    bool holdsOffer;
    Action firstShown;
    bool shown = false;
  };

  static void TakeTurn(Turn turn);
  void Wake() override { Instance = this; }
  void LateUpdate() override;
  void Finish();

  static inline Ref<MapLessons> Instance;
  std::vector<Turn> turns_;
  bool offerHeld_ = false;
};

}  // namespace glimtor
