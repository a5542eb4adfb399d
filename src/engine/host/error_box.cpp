#include "engine/host/error_box.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/host/quit_signals.h"

namespace engine {

void ShowErrorBox(const std::string& title, const std::string& text) {
  // Without either, SDL would try drivers that show nothing, or start a helper program in vain.
  const auto isSet = [](const char* variable) { return std::getenv(variable) && *std::getenv(variable); };
  if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return;
  // The launch has failed and has nothing to end in order, so a signal must not wait for the click that the
  // box waits for; and whoever has signalled already has asked to see nothing.
  EndAtOnceOnQuitSignals();
  if (IsQuitSignalled()) return;
  // It needs no video subsystem, and fails without waiting when the display cannot be reached.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace engine
