#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// Whole-file operations on any path. On failure `errno` says why.
namespace engine {

/// Owns an open file, or nothing.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  explicit operator bool() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

/// Opens a file to read only when it is a plain file of at most `most_bytes`, and never waits: a named pipe
/// or a device could hold the game up for good. Anything else is logged and reads as missing, with `errno`
/// ENOENT, EISDIR, EINVAL (neither a file nor a folder) or EFBIG.
FileDescriptor OpenToRead(const std::string& path, std::size_t most_bytes);
/// The whole of a file that `OpenToRead` accepts, and that has not grown past `most_bytes` meanwhile.
std::optional<std::string> ReadFile(const std::string& path, std::size_t most_bytes);
/// A kill, a power cut or a full disk leaves either the old content or the new.
bool ReplaceFile(const std::string& path, std::string_view content);
/// Adds all of `content` or none of it.
bool AppendToFile(const std::string& path, std::string_view content);
/// Creates the folder if need be. Throws `StartupError` when files cannot be made in it.
void RequireWritableFolder(const std::string& folder);

}  // namespace engine
