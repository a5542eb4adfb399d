#pragma once

#include <nlohmann/json.hpp>

namespace glimtor {

using Json = nlohmann::ordered_json;

/// The answer to the command `state`.
Json DescribeState();

}  // namespace glimtor
