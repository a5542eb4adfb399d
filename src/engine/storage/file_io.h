#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whole-file operations on any path. On failure `errno` says why.
namespace engine {

/// Owns an open file, or nothing.
class FileDescriptor {
 public:
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~FileDescriptor();
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  explicit operator bool() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

std::optional<std::string> ReadFile(const std::string& path);
/// A kill, a power cut or a full disk leaves either the old content or the new.
bool ReplaceFile(const std::string& path, std::string_view content);
/// Adds all of `content` or none of it.
bool AppendToFile(const std::string& path, std::string_view content);
/// Creates the folder if need be. Throws `StartupError` when files cannot be made in it.
void RequireWritableFolder(const std::string& folder);

}  // namespace engine
