#pragma once

#include <vector>

#include "game/common/common.h"
#include "scenes/map/landscapes.h"

namespace glimtor {

struct SceneryPlan {
  /// They follow each other in turn.
  std::vector<Landscape> landscapes;
  /// Bends whose yard stays free for something else, in rising order.
  std::vector<int> freeYards;
};

/// The sky, the hills, the ground, the path and all that stands beside it. Only what is near the view
/// exists, so the far end of the map costs what its beginning does.
void AddMapScenery(const SceneryPlan& plan);

}  // namespace glimtor
