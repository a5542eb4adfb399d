#pragma once

// The map of a player who shares a services folder with a crowd, in a real window. Each wants a fresh
// process.

#include <array>

#include "bench/measure.h"

namespace glimtor::bench {

/// The crowds measured: how many other people share the folder.
inline constexpr std::array kCrowds{0, 1'000, 100'000};

/// For `count` people: "people.COUNT.first", the wall time in milliseconds from the launch of a logged-in
/// player to the map's first frame; "people.COUNT.slowest", the CPU time of the slowest frame from then on
/// until every friend's picture has come; and "people.COUNT.memory", the peak resident memory in MB.
Figures ManyPeople(int count);

}  // namespace glimtor::bench
