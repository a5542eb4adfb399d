/*
 * Looks a text up by trying the folders in the order the constructor lists them; the first that
 * yields one wins, so an overlay's text hides the shipped one of the same path.
 */
#include "engine/storage/text_resources.h"

#include <fmt/core.h>

#include "engine/core/text.h"
#include "engine/storage/file_io.h"

namespace engine {

TextResources::TextResources(const std::string& asset_folder, const std::string& overlay_folder) {
  if (!overlay_folder.empty()) folders_.push_back(overlay_folder);
  folders_.push_back(asset_folder + "/levels");
  folders_.push_back(asset_folder + "/texts");
}

std::optional<std::string> TextResources::Load(std::string_view path, std::size_t most_bytes) const {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // The path becomes part of a file name, so one with "..", which could climb out of the folders,
  // is refused.
  if (Contains(path, "..") || path.find('\0') != std::string_view::npos) return std::nullopt;
  for (const std::string& folder : folders_) {
    std::optional<std::string> text = ReadFile(fmt::format("{}/{}.txt", folder, path), most_bytes);
    if (!text) continue;
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return text;
  }
  return std::nullopt;
}

}  // namespace engine
