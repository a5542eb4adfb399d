#pragma once

#include <string>

#include "engine/storage/file_io.h"

namespace engine {

/// Keeps other launches out of a folder. The system lets go of the lock however the process ends.
class FolderLock {
 public:
  /// Creates the folder. Throws `StartupError` when it cannot be written or is locked already.
  explicit FolderLock(const std::string& folder);

 private:
  FileDescriptor folder_;
};

}  // namespace engine
