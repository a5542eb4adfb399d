#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

#include "engine/core/startup_error.h"

namespace engine {
namespace {

int OpenFolder(const std::string& folder) {
  RequireWritableFolder(folder);
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

// The folder itself is locked, since a lock file would need room on the disk.
FolderLock::FolderLock(const std::string& folder) : folder_(OpenFolder(folder)) {
  if (folder_ && flock(folder_.Get(), LOCK_EX | LOCK_NB) == 0) return;
  if (errno == EWOULDBLOCK)
    throw StartupError(fmt::format("The game is already running on the folder {}", folder));
  throw StartupError(fmt::format("Cannot lock the folder {}: {}", folder, std::strerror(errno)));
}

}  // namespace engine
