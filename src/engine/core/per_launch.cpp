/*
 * Lists each state as it is constructed, and resets them all in that order.
 */
#include "engine/core/per_launch.h"

#include <vector>

namespace engine {
namespace {

std::vector<LaunchState*>& Registry() {
  // Made on first use, since states in other files may be constructed before this file's statics.
  static std::vector<LaunchState*> states;
  return states;
}

}  // namespace

LaunchState::LaunchState() { Registry().push_back(this); }

void ResetLaunchState() {
  for (LaunchState* state : Registry()) state->Reset();
}

}  // namespace engine
