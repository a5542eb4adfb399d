#pragma once

#include "game/common/common.h"

namespace glimtor {

/// A strip of 510 x 70 for a popup's cream, with a bead for each level of the reward game. `name` is one of
/// those that `InfoLevel` knows.
Node AddRewardProgress(Node panel, std::string_view name, Vec2 at);

}  // namespace glimtor
