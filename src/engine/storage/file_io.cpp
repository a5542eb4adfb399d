#include "engine/storage/file_io.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/startup_error.h"

namespace engine {
namespace {

bool WriteAll(const FileDescriptor& file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file.Get(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

/// Why the file must stay unread, or nothing when it may be read.
std::optional<std::string> Refusal(const struct stat& status, std::size_t most_bytes) {
  if (S_ISDIR(status.st_mode)) {
    errno = EISDIR;
    return "it is a folder";
  }
  if (!S_ISREG(status.st_mode)) {
    errno = EINVAL;
    return "it is not a plain file";
  }
  if (static_cast<std::uintmax_t>(status.st_size) > most_bytes) {
    errno = EFBIG;
    return fmt::format("it is larger than {} bytes", most_bytes);
  }
  return std::nullopt;
}

}  // namespace

FileDescriptor::~FileDescriptor() {
  if (descriptor_ >= 0) close(descriptor_);
}

FileDescriptor OpenToRead(const std::string& path, std::size_t most_bytes) {
  // What the path names is told before it is opened, since opening a device can set it going and opening a
  // pipe lets a writer in; and again once it is open, in case it has changed meanwhile. O_NONBLOCK keeps a
  // pipe that has taken a file's place between the two from holding the open up.
  const auto accepted = [&](const struct stat& status) {
    const std::optional<std::string> refusal = Refusal(status, most_bytes);
    if (!refusal) return true;
    const int reason = errno;
    LogWarning("{} is left unread: {}", path, *refusal);
    errno = reason;
    return false;
  };
  const auto unreadable = [&] {
    if (errno != ENOENT && errno != ENOTDIR) LogWarning("Cannot read {}: {}", path, std::strerror(errno));
    return FileDescriptor(-1);
  };
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) return unreadable();
  if (!accepted(status)) return FileDescriptor(-1);
  FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file || fstat(file.Get(), &status) != 0) return unreadable();
  if (!accepted(status)) return FileDescriptor(-1);
  return file;
}

std::optional<std::string> ReadFile(const std::string& path, std::size_t most_bytes) {
  const FileDescriptor file = OpenToRead(path, most_bytes);
  if (!file) return std::nullopt;
  std::string content;
  std::array<char, 16384> block;
  while (const ssize_t count = read(file.Get(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) content.append(block.data(), count);
    if (content.size() > most_bytes) {
      LogWarning("{} is left unread: it grew past {} bytes", path, most_bytes);
      errno = EFBIG;
      return std::nullopt;
    }
  }
  return content;
}

bool ReplaceFile(const std::string& path, std::string_view content) {
  std::string draft = path + ".XXXXXX";
  const FileDescriptor file(mkostemp(draft.data(), O_CLOEXEC));
  if (!file) return false;
  if (WriteAll(file, content) && fsync(file.Get()) == 0 && std::rename(draft.c_str(), path.c_str()) == 0) {
    return true;
  }
  unlink(draft.c_str());
  return false;
}

bool AppendToFile(const std::string& path, std::string_view content) {
  // A pipe would wait for a reader, and a device is nothing to add to; as in `OpenToRead`, neither is opened
  // where the path tells so beforehand.
  const auto plain = [](const struct stat& status) {
    if (S_ISREG(status.st_mode)) return true;
    errno = EINVAL;
    return false;
  };
  struct stat status{};
  if (stat(path.c_str(), &status) == 0 && !plain(status)) return false;
  const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0600));
  if (!file || fstat(file.Get(), &status) != 0 || !plain(status)) return false;
  const off_t old_size = lseek(file.Get(), 0, SEEK_END);
  if (WriteAll(file, content)) return true;
  std::ignore = ftruncate(file.Get(), old_size);
  return false;
}

void RequireWritableFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
  if (error) throw StartupError(fmt::format("Cannot write to the folder {}: {}", folder, error.message()));
}

}  // namespace engine
