#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Read-only texts that ship with the app, by a path without ".txt", such as "Levels/7".
class TextResources {
 public:
  /// Looks in `overlay_folder` first, when there is one, then in "levels" and "texts" of the assets.
  explicit TextResources(const std::string& asset_folder, const std::string& overlay_folder = {});

  /// Only a plain file of at most `most_bytes` counts; anything else is logged and passed over.
  std::optional<std::string> Load(std::string_view path, std::size_t most_bytes) const;

 private:
  std::vector<std::string> folders_;
};

TextResources& Resources();

}  // namespace engine
