#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The phrases of a Japanese text, as byte ranges of its UTF-8, one after the other, in which its readers
/// expect no line to break. Empty when ICU cannot tell them.
std::vector<std::pair<std::size_t, std::size_t>> JapanesePhrases(const std::string& text);

}  // namespace engine
