#include "game/progress/map_screen.h"

#include "game/common/keys.h"
#include "game/common/order.h"

namespace glimtor {

// First of all, since whoever wakes on the map asks which game is being played.
int MapScreen::Order() const { return order::kServices; }

void MapScreen::Wake() { Prefs().SetInt(key::kRewardLevels, 0); }

void MapScreen::Start() {
  Instantiate("Prefabs/Music");
  if (Prefs().GetInt(key::kOpenMenuPlay) == 1) After(0, [] { InCanvas("NewBoost")->Show(); });
}

}  // namespace glimtor
