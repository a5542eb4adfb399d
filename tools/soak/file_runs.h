#pragma once

namespace glimtor::soak {

/// Lays a trap where the game reads (a pipe, a folder, a huge sparse file, a value out of range), launches
/// the game on it in a process of its own and plays a little, once for each trap. Prints how many were
/// tried. True when every launch ended by itself, in order and with no fault.
bool RunFileTraps();

}  // namespace glimtor::soak
