#pragma once

#include <filesystem>
#include <vector>

#include "levels/design/plan.h"

namespace glimtor::levels {

struct ProofOptions {
  /// Each level is played at least this often, and on until it is won.
  int leastTries = 1;
  int mostTries = 60;
  int firstSeed = 1;
  /// Gets a row for each level; empty for none.
  std::filesystem::path table;
};

/// Has the bot play the shipped levels, and prints its figures. True when each was won with no fault or
/// stall.
bool Prove(const std::vector<Plan>& plans, const ProofOptions& options);

}  // namespace glimtor::levels
