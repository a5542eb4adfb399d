#pragma once

// Measurements, from outside, of the programs that lie beside this one.

#include "bench/measure.h"

namespace glimtor::bench {

/// "floor.frame" (CPU ms), "floor.paced" (the whole process's CPU ms of a frame at sixty a second, for
/// `kPacedFrames`), "floor.launch" (ms on the clock), "floor.launchCpu" and "floor.memory" (MB).
Figures Floor(const std::string& renderer);
/// Of the shipped game on its second launch, sized by the display: "game.launch" and "game.launchCpu" as
/// for the floor, and "game.minimised" in percent of a core, minimised after its first seconds.
Figures ShippedGame();

}  // namespace glimtor::bench
