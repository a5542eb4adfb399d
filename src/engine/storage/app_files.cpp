#include "engine/storage/app_files.h"

#include <cerrno>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/file_io.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool CreateFolders(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) LogError("Cannot create {}: {}", folder.string(), error.message());
  return !error;
}

bool Store(const std::optional<std::string>& path, std::string_view content,
           bool (*write)(const std::string&, std::string_view)) {
  if (!path || !CreateFolders(fs::path(*path).parent_path())) return false;
  if (write(*path, content)) return true;
  LogError("Cannot write {}: {}", *path, std::generic_category().message(errno));
  return false;
}

}  // namespace

AppFiles::AppFiles(const std::string& folder) {
  RequireWritableFolder(folder);
  folder_ = fs::canonical(folder);
}

bool AppFiles::IsInside(const std::string& full) const {
  // The root is the one folder whose canonical path ends with a slash.
  return full.size() > folder_.size() && full.starts_with(folder_) &&
         (folder_.ends_with('/') || full[folder_.size()] == '/');
}

std::optional<std::string> AppFiles::FullPath(std::string_view path) const {
  // Links are followed before the test, since one could lead out of the folder too.
  std::error_code error;
  std::string full = fs::weakly_canonical((fs::path(folder_) / path).lexically_normal(), error);
  return Inside(path, error ? std::string() : std::move(full));
}

std::optional<std::string> AppFiles::EntryPath(std::string_view path) const {
  // Only the folders above it are followed: a link in the file's place is replaced or removed itself, so that
  // one planted under a name of ours cannot turn its deletion or its replacement onto another file.
  fs::path normal = (fs::path(folder_) / path).lexically_normal();
  if (!normal.has_filename()) normal = normal.parent_path();
  std::error_code error;
  const fs::path above = fs::weakly_canonical(normal.parent_path(), error);
  return Inside(path, error || !(above == folder_ || IsInside(above.string()))
                          ? std::string()
                          : (above / normal.filename()).string());
}

std::optional<std::string> AppFiles::Inside(std::string_view path, std::string full) const {
  if (full.size() > 1 && full.ends_with('/')) full.pop_back();
  if (IsInside(full) && full.find('\0') == std::string::npos) return full;
  if (!path.empty()) LogWarning("{} is not among the app's files", path);
  return std::nullopt;
}

bool AppFiles::Exists(std::string_view path) const {
  const auto full = FullPath(path);
  std::error_code error;
  return full && fs::exists(*full, error);
}

std::optional<std::string> AppFiles::Read(std::string_view path, std::size_t most_bytes) const {
  const auto full = FullPath(path);
  return full ? ReadFile(*full, most_bytes) : std::nullopt;
}

bool AppFiles::Write(std::string_view path, std::string_view content) const {
  return Store(EntryPath(path), content, ReplaceFile);
}

bool AppFiles::Append(std::string_view path, std::string_view content) const {
  return Store(FullPath(path), content, AppendToFile);
}

bool AppFiles::CreateDirectory(std::string_view path) const {
  const auto full = FullPath(path);
  return full && CreateFolders(*full);
}

bool AppFiles::Delete(std::string_view path) const {
  const auto full = EntryPath(path);
  std::error_code error;
  return full && fs::remove(*full, error);
}

}  // namespace engine
