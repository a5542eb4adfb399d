/*
 * Reads the message locale from the environment and starts the desktop's link opener as a separate
 * process.
 */
#include "services/local/desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/core/log.h"

namespace services::local {

std::string DesktopLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // A variable that is set but empty counts as unset, so the next one decides.
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return "en_US";
}

bool OpenInBrowser(const std::string& address) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    engine::LogWarning("Cannot open {}: there is no desktop", address);
    return false;
  }
  std::string program = "xdg-open";
  std::string argument = address;
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    engine::LogWarning("Cannot open {}: {}", address, std::strerror(error));
    return false;
  }
  // The child has to be waited for, or it would stay a zombie after it ends; a detached thread
  // does that.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace services::local
