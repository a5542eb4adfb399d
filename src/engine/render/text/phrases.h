#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// The stretches of a Japanese or Chinese text in which its readers expect no line to break, as byte
/// ranges of its UTF-8, one after the other: Japanese phrases, and Chinese words. Empty for another
/// language, or when ICU cannot tell them.
std::vector<std::pair<std::size_t, std::size_t>> PhrasesOf(const std::string& text,
                                                           std::string_view language);

}  // namespace engine
