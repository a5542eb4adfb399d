#pragma once

// What is said about the next stage and other long times, in the player's language.

#include <string>

namespace glimtor {

std::string NewLevelsNotice();
/// "4 Days".
std::string Days(int count);
/// "3 Days", "5 Hours", and in the last hour "00:59:59".
std::string TimeToNextStage(int seconds);

}  // namespace glimtor
