#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/common/mode_game.h"

namespace glimtor {

/// The rows of a level of that mode: ragged, with its goals and a random choice of special balls, and
/// with every ball hanging.
std::vector<std::string> RandomField(ModeGame mode, engine::Generator& dice);

}  // namespace glimtor
