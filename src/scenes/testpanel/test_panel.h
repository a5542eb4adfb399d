#pragma once

#include "engine/scene/object.h"

namespace glimtor {

/// The start screen's two invisible corner buttons and, the first time, the lasting root "TestManager".
void AddTestPanel(engine::Node canvas);

}  // namespace glimtor
