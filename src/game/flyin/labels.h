#pragma once

// What is written on flying icons.

#include <string>
#include <string_view>

#include "game/common/common.h"

namespace glimtor {

/// "+12".
std::string PlusLabel(int amount);
/// "5 mins", or from an hour on the whole hours, "2 hrs"; in the player's language.
std::string DurationLabel(int minutes);
/// "05:00" or "02:00:00".
std::string DurationClock(int minutes);

/// Into the first text on or below that child.
void WriteLabel(Node icon, std::string_view child, std::string text);

}  // namespace glimtor
