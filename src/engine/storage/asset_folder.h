#pragma once

#include <string>

namespace engine {

/// "assets" beside the running program, or "../share/glimtor" for an installed copy.
/// Throws `StartupError` when there is neither.
std::string FindAssetFolder();

}  // namespace engine
