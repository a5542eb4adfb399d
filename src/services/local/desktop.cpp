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
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return "en_US";
}

void OpenInBrowser(const std::string& address) {
  std::string program = "xdg-open";
  std::string argument = address;
  char* arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    return engine::LogWarning("Cannot open {}: {}", address, std::strerror(error));
  }
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace services::local
