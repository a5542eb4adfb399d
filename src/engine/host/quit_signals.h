#pragma once

namespace engine {

/// From here on SIGINT and SIGTERM ask the app to quit as closing its window does: the engine's next frame
/// quits, and the loop around it ends. A second one ends the process at once. A wait for input that one
/// interrupts is not resumed, so a loop blocked on its input ends too.
void CatchQuitSignals();
/// Whether one has come.
bool IsQuitSignalled();
/// From here on SIGINT and SIGTERM end the process at once, as they do by default: for a wait that no
/// frame interrupts, once nothing is left to end in order.
void EndAtOnceOnQuitSignals();

}  // namespace engine
