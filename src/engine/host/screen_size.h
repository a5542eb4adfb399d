#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

/// Reads an option such as "720x1280". Throws `StartupError` for anything that is no usable size.
Vec2 ParseScreenSize(std::string_view text);

}  // namespace engine
