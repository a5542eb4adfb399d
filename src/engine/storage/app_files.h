#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The app's own files. A path is relative to the folder, or is a full path inside it; one that leads
/// anywhere else fails like a missing file. Failures are logged and returned. Safe from any thread.
class AppFiles {
 public:
  /// Creates the folder. Throws `StartupError` when it cannot.
  explicit AppFiles(const std::string& folder);

  const std::string& Folder() const { return folder_; }
  /// Empty when the path leaves the folder.
  std::optional<std::string> FullPath(std::string_view path) const;

  bool Exists(std::string_view path) const;
  /// Only a plain file of at most `most_bytes`; anything else is logged and reads as missing.
  std::optional<std::string> Read(std::string_view path, std::size_t most_bytes) const;

  /// Replaces the file whole or not at all, creating the folders above it. A link in its place is replaced
  /// itself, as `Delete` removes one, and the file that it names is left alone.
  bool Write(std::string_view path, std::string_view content) const;
  bool Append(std::string_view path, std::string_view content) const;
  bool CreateDirectory(std::string_view path) const;
  /// Removes a file, a link itself or an empty folder; false when there was none.
  bool Delete(std::string_view path) const;

 private:
  /// The file that `path` names, with the folders above it resolved but a link in its own place kept.
  std::optional<std::string> EntryPath(std::string_view path) const;
  /// Whether a full path names something below the folder.
  bool IsInside(const std::string& full) const;
  /// `full` when it lies inside the folder; a refusal of `path` is logged.
  std::optional<std::string> Inside(std::string_view path, std::string full) const;

  std::string folder_;
};

AppFiles& Files();

}  // namespace engine
