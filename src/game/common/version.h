#pragma once

#include <string_view>

namespace glimtor {

/// Such as "1.0.0".
std::string_view AppVersion();

}  // namespace glimtor
