#pragma once

// Pages outside the game. Every link that the player presses goes through here, so that one which no
// browser opens says so instead of doing nothing.

#include <string>

namespace glimtor {

void OpenLink(const std::string& address);
/// The address that the settings name under "links": "store", "privacy", "support", ...
void OpenPage(const std::string& name);

}  // namespace glimtor
