/*
 * Hands out the text of `GLIMTOR_VERSION` as a view.
 */
#include "game/common/version.h"

namespace glimtor {

std::string_view AppVersion() { return GLIMTOR_VERSION; }

}  // namespace glimtor
