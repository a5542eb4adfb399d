#pragma once

// The look of a level's three booster buttons. Their handlers are members of `PopupHub`.

#include "game/common/boost_type.h"
#include "game/common/common.h"

namespace glimtor {

/// "Canvas/5BallsBoost", "Canvas/ColorBallBoost" or "Canvas/FireBallBoost".
Node BoosterButton(BoostType type);
/// Shows the "Count" of a booster's button or icon while there is stock, and otherwise its plus ("Image").
void ShowBoosterStock(Node button, int stock);
/// The badge of a level's colour or fire ball button: the stock in hand, a tick while its last one is
/// loaded, and otherwise the plus that sells more.
void ShowBoosterBadge(BoostType type);
/// `ShowBoosterStock`, or `ShowBoosterBadge` when the icon is a level's colour or fire ball button.
void ShowIconStock(Node icon, BoostType type, int stock);
/// Greys the other buttons, and the five-balls hint, until `armed` is shot or taken back.
void GreyOtherBoosters(BoostType armed);
/// After a booster shot: the buttons white again, and the five-balls hint red with white words.
void RestoreBoosterButtons();
/// Loads a colour or fire ball from the stock into the launcher, as a press on its button does, when the
/// launcher holds an ordinary ball.
void LoadBooster(BoostType type);

}  // namespace glimtor
