#pragma once

#include "game/testpanel/test_manager.h"

namespace glimtor {

/// The tabs, their sections, the information box and the list of offers, under `manager->sections`.
void AddTestSections(Ref<TestManager> manager);

}  // namespace glimtor
