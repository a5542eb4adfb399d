#pragma once

// The map's lessons and hints take turns by one rule, kept here. One shows at a time, and only while no
// popup is open: a popup that opens takes it away until nothing covers the map again. Each stays until the
// player has done with it; a lesson also holds the arrival's offer of the next level, and takes the back
// key. Both draw under the popups, which are never theirs.

#include <vector>

#include "game/common/common.h"

namespace glimtor {

class MapLessons final : public Behaviour {
 public:
  enum class Kind { kHint, kLesson };

  /// Shows `lesson` as soon as the rule lets it. `shown` runs as it first shows, where its key is stored.
  /// One asked for again keeps its turn.
  static void Teach(Node lesson, Action shown = {}, Kind kind = Kind::kHint);
  /// True while a lesson waits or shows; the offer is made again once it is done.
  static bool HoldsLevelOffer();
  /// The back key, on a map that no popup covers: a lesson on show takes it as its own Close would.
  /// False when none shows, and the key is the bare map's.
  static bool TakeBackKey();

 private:
  struct Turn {
    Node lesson;
    Action shown;
    Kind kind;
    bool onShow = false;
  };

  void Wake() override { Instance = this; }
  void LateUpdate() override;
  void Finish();

  static inline Ref<MapLessons> Instance;
  std::vector<Turn> turns_;
  bool offerHeld_ = false;
};

}  // namespace glimtor
