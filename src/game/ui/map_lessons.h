#pragma once

// The map's lessons and hints take turns by one rule, kept here. One shows at a time, and only while no
// popup is open: a popup that opens takes it away until nothing covers the map again. A hint goes by
// itself after a while; a lesson stays until the player has done with it, and the arrival's offer of the
// next level waits for it. Both draw under the popups, which are never theirs.

#include <limits>
#include <vector>

#include "game/common/common.h"

namespace glimtor {

class MapLessons final : public Behaviour {
 public:
  static constexpr double kHintSeconds = 6;
  static constexpr double kUntilDone = std::numeric_limits<double>::infinity();

  /// Shows `lesson` as soon as the rule lets it, for `seconds` on show. `given` runs as it first shows,
  /// so that a lesson that the player never saw is still due. One asked for again keeps its turn.
  static void Teach(Node lesson, Action given = {}, double seconds = kHintSeconds);
  /// True while a lesson waits or shows; the offer is made again once it is done.
  static bool HoldsLevelOffer();

 private:
  struct Turn {
    Node lesson;
    Action given;
    double secondsLeft;
    bool shown = false;
  };

  void Wake() override { Instance = this; }
  void LateUpdate() override;
  void Finish();

  static inline Ref<MapLessons> Instance;
  std::vector<Turn> turns_;
  bool offerHeld_ = false;
};

}  // namespace glimtor
