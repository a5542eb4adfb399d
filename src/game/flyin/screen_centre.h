#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The camera's place as the interface has it, which may be a frame behind a camera that moves.
inline Vec2 ScreenCentre() { return Require("Canvas")->Position(); }

}  // namespace glimtor
