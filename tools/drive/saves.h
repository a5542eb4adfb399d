#pragma once

namespace glimtor {

/// Before a launch: a save with five lives, five coins and three stars on levels 1 to `count`, whose owner
/// has seen the one-time hints of the map and of the popups.
void PretendLevelsWon(int count);

}  // namespace glimtor
