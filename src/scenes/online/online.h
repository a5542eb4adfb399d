#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The account, the analytics and the rest that start on the start screen and last for the whole run.
void AddLastingOnlineObjects();

}  // namespace glimtor
