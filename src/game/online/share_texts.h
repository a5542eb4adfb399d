#pragma once

#include <string_view>

namespace glimtor {

/// What goes with a shared picture: a boast about the score, or praise of the game. Empty for a language
/// that the game does not speak.
std::string_view ShareTextIn(std::string_view language, bool aboutScore);

}  // namespace glimtor
