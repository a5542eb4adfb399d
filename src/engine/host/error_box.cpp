#include "engine/host/error_box.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/host/quit_signals.h"

namespace engine {
namespace {

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::string BoxText(std::string_view text) {
  std::string box;
  // Where the current line began in `box`, and its last blank, at which it breaks when it grows too long.
  std::size_t lineStart = 0;
  std::size_t blank = std::string::npos;
  int lineCharacters = 0;
  int characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char byte = text[at];
    if (StartsCharacter(byte)) {
      if (++characters > kBoxCharacters) return box + (lineCharacters < kBoxLineCharacters ? "…" : "\n…");
      if (byte == '\n') {
        box += byte;
        lineStart = box.size();
        blank = std::string::npos;
        lineCharacters = 0;
        continue;
      }
      if (++lineCharacters > kBoxLineCharacters) {
        if (blank != std::string::npos) {
          box[blank] = '\n';
          lineStart = blank + 1;
        } else {
          box += '\n';
          lineStart = box.size();
        }
        blank = std::string::npos;
        lineCharacters = 1;
        for (std::size_t i = lineStart; i < box.size(); ++i) lineCharacters += StartsCharacter(box[i]);
      }
      if (byte == ' ') blank = box.size();
    }
    box += byte;
  }
  return box;
}

void ShowErrorBox(const std::string& title, const std::string& text) {
  // Without either, SDL would try drivers that show nothing, or start a helper program in vain.
  const auto isSet = [](const char* variable) { return std::getenv(variable) && *std::getenv(variable); };
  if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return;
  // The launch has failed and has nothing to end in order, so a signal must not wait for the click that the
  // box waits for; and whoever has signalled already has asked to see nothing.
  EndAtOnceOnQuitSignals();
  if (IsQuitSignalled()) return;
  // It needs no video subsystem, and fails without waiting when the display cannot be reached.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), BoxText(text).c_str(), nullptr);
}

}  // namespace engine
