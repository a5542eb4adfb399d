#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// String helpers. None of them depends on the process's locale.
namespace engine {

inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

enum class EmptyParts { kKeep, kDrop };

/// Cuts `text` at every character that is one of `separators`.
std::vector<std::string> Split(std::string_view text, std::string_view separators,
                               EmptyParts empty = EmptyParts::kKeep);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
/// `text` without the white space at its ends; a view into the same characters.
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);

/// Whether `text` is well-formed UTF-8: no stray or missing continuation byte, overlong form, surrogate or
/// code point beyond U+10FFFF.
bool IsValidUtf8(std::string_view text);
/// Whether `text` can stand as a name that a person typed: well-formed UTF-8 with at least one character
/// that shows, and none that overrides or isolates the direction of the text around it, which would turn
/// round whatever is written beside the name.
bool IsShowableName(std::string_view text);

/// Empty unless the whole text, white space aside, is a number that fits.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
