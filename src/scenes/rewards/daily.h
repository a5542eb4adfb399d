#pragma once

// The main map's rewards that come back with time.

#include "game/common/common.h"

namespace glimtor {

void AddLuckyWheel(Node canvas);
void AddDailyCard(Node canvas);

}  // namespace glimtor
