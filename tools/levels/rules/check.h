#pragma once

#include <string_view>
#include <vector>

#include "game/field/level_file.h"

namespace glimtor::levels {

/// Everything in a level's text that would break the level or make it hopeless, in line order.
std::vector<LevelError> Check(std::string_view text);

}  // namespace glimtor::levels
