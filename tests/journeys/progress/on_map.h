#pragma once

#include "game/progress/levels_map.h"
#include "game/progress/map_level.h"
#include "support/player.h"

namespace glimtor {

/// A player who has just come to the main map, with the view on the next level.
class OnMap : public Player {
 public:
  /// `prepare` runs just before the launch.
  explicit OnMap(int won, const std::function<void()>& prepare = {}, const DriverOptions& phone = {},
                 std::string_view scene = "map")
      : Player(phone) {
    HasWonLevels(won);
    if (prepare) prepare();
    Start(scene);
    Frame();
  }

  /// Waits out the arrival, and closes whatever greeted the player.
  void Settle() {
    Wait(4.5);
    for (int tries = 0; tries < 5 && IsAnyPopupOpen(); ++tries) {
      Escape();
      Wait(0.6);
    }
  }

  static float ViewX() { return Require("Main Camera")->Position().x; }
  static Vec2 PlaceOf(int level) { return LevelsMap::GetLevel(level)->Self()->Position(); }
};

}  // namespace glimtor
