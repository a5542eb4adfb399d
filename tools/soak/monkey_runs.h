#pragma once

#include <string>

namespace glimtor::soak {

struct MonkeyOptions {
  int actions = 1'000'000;
  int firstSeed = 1;
  /// Where the script of each failed run is written.
  std::string scripts = "soak-failures";
};

/// Shares the actions among many monkeys, from a fresh install and from saves all along the game, and prints
/// the figures. True when none had anything to complain of.
bool RunMonkeys(const MonkeyOptions& options);

}  // namespace glimtor::soak
