/*
 * Gives the store tests a player who stands on the main map with a store in a chosen state, and
 * the short steps of opening the shop, buying and counting events.
 */
#pragma once

#include <algorithm>

#include "game/ui/windows_manager.h"
#include "journeys/flyin/holdings.h"
#include "journeys/shell/endings.h"

namespace glimtor {

inline constexpr double kFlyInSeconds = 16;

/// On the main map, with no coins and no boosters.
class Shopper : public Player {
 public:
  explicit Shopper(int won = 60, const std::function<void()>& prepare = {}, const char* store = "up") {
    // The order matters: prepare may overwrite what the won levels stored, and both must precede
    // the map.
    HasWonLevels(won);
    if (prepare) prepare();
    Service({"store", store});
    SettleOnMap(*this);
  }

  void OpenShop() {
    Press("Canvas/Gems/AddGems");
    Wait(0.5);
  }
  void Buy(std::string_view button) {
    Press(button);
    Press("System/Store/Confirm");
  }
  // Takes the events while counting, so a later call sees newer ones only.
  int Count(std::string_view event) { return static_cast<int>(std::ranges::count(TakeEventNames(), event)); }
};

inline int Stored(std::string_view name) { return Prefs().GetInt(name); }

}  // namespace glimtor
