#pragma once

namespace engine {

class Engine;
class Window;

/// Runs a started engine in the window until either wants to quit. While the window is minimised the
/// app is paused, and nothing is run or drawn.
void RunInWindow(Engine& engine, Window& window);

}  // namespace engine
