#pragma once

#include "game/common/boost_type.h"

namespace glimtor {

/// A booster ball has been shot: takes it from the stock, and lets the other buttons shine again.
void SpendShotBooster(BoostType spent);

}  // namespace glimtor
