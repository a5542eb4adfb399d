#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The wheel, the daily card and the reward game on the main map.
void AddMapRewards(Node canvas);

}  // namespace glimtor
