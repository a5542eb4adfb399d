#pragma once

// What lies under a map's canvas: the camera, the scenery, the level buttons and the player's pin.

#include <string>
#include <vector>

#include "game/common/common.h"

namespace glimtor {

/// Comes before the canvas, which follows it.
void AddMapCamera();

/// "LevelsMap" with every main level, the chests and the pin "Character1".
void AddMainMapWorld();
/// The sheets that the main map shows at full size where it opens, at the next level to play.
std::vector<std::string> MainMapArt();
/// "LevelsMap" with the ten levels and the prize's place after them, and the pin "Character".
void AddRewardMapWorld();

/// The gate before the levels that are not released, and the three popups that tell of them.
void AddStageGate(Node canvas);

}  // namespace glimtor
