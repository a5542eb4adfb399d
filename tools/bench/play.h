#pragma once

// Measurements of the game in a real window, played by the driver. Each wants a fresh process.
// Times are milliseconds of CPU time: of the frame alone where it runs as soon as it can, and of the whole
// process where frames are paced at sixty a second as the game paces its own.

#include "bench/measure.h"

namespace glimtor::bench {

/// The name of the SDL renderer that the game's window picks here.
std::string WindowRenderer();

/// "level.frame" and "level.balls": sweeping the aim over a field that is full down to the launcher, paced.
Figures FullLevel();
/// "idle.map" and "idle.level": a frame in which nothing is touched, on the map with the level's popup open
/// and in the full level, paced; and "idle.menu" on the start screen, as the shipped game opens.
Figures IdleScreens();
/// "blasts.slowest" and "blasts.balls": the 99th percentile of the frames while bombs set each other off.
Figures ChainOfBlasts();
/// "scene.FROM>TO": the frame that builds the scene plus the first one that draws it, at level 2000.
Figures SceneChanges();
/// "map.LEVEL" and "map.AGAINST": a frame of dragging the map, for a player who has come that far, and
/// "map.ratio" of the first to the second. The two take turns; `againstFirst` says which begins.
Figures MapFrames(int level, int against, bool againstFirst);
/// "play.frame": the mean undrawn frame of the bot's play. "memory.peak", "memory.early" and "memory.late"
/// in MB: the last two are the medians of the second and of the last fifth of the levels.
Figures ManyLevels(int count);

}  // namespace glimtor::bench
