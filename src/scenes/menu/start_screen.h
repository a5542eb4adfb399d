#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The garden, the logo, Lumo, "PlayMain" and "Login".
void AddStartScreen(Node canvas);
/// "Exit", and "tutofacebok", which tells what logging in is good for.
void AddStartScreenWindows(Node canvas);

}  // namespace glimtor
