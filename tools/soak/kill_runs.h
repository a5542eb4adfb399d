#pragma once

namespace glimtor::soak {

struct KillOptions {
  int kills = 1000;
  int firstSeed = 1;
};

/// Kills real processes of the game in mid-action, launch after launch on the same save, audits the save
/// after each, and prints the figures. True when every save opened with nothing lost or doubled.
bool RunKills(const KillOptions& options);

}  // namespace glimtor::soak
