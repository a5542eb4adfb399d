#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The read-only values of "settings.json": links, tokens, ids. A path is dotted, such as "links.support"
/// or "games.0.name". A value that is absent or of another type reads as the fallback.
class Settings {
 public:
  /// Holds no values.
  Settings();
  /// Reads the assets' file and merges `overlay_file`, when there is one, over it (objects merge, null
  /// removes, all else replaces). Throws `StartupError` when either is unreadable or malformed.
  explicit Settings(const std::string& asset_folder, const std::string& overlay_file = {});

  bool Has(std::string_view path) const;
  bool GetBool(std::string_view path, bool fallback = false) const;
  int GetInt(std::string_view path, int fallback = 0) const;
  double GetNumber(std::string_view path, double fallback = 0) const;
  std::string GetString(std::string_view path, std::string_view fallback = {}) const;
  /// The value as JSON text; empty when it is absent.
  std::string GetJson(std::string_view path) const;

  std::vector<std::string> GetStrings(std::string_view path) const;
  std::vector<int> GetInts(std::string_view path) const;
  /// The elements of a list, each to be asked with paths of its own.
  std::vector<Settings> GetList(std::string_view path) const;
  /// The names of an object's members, sorted.
  std::vector<std::string> Keys(std::string_view path) const;

 private:
  struct Tree;
  std::shared_ptr<const Tree> tree_;
};

const Settings& Config();

}  // namespace engine
