#pragma once

// Measurements, from outside, of the programs that lie beside this one.

#include "bench/measure.h"

namespace glimtor::bench {

/// "floor.frame" (CPU ms), "floor.paced" (the whole process's CPU ms of a frame at sixty a second, for
/// `kPacedFrames`), "floor.launch" (ms on the clock), "floor.launchCpu" and "floor.memory" (MB).
Figures Floor(const std::string& renderer);
/// Of the shipped game on its second launch, sized by the display: "game.launch" and "game.launchCpu" as
/// for the floor, "game.menu", the CPU ms of a frame of its start screen at rest as /proc tells it over
/// `kPacedFrames` frames, and "game.minimised" in percent of a core, minimised after that.
Figures ShippedGame();

}  // namespace glimtor::bench
