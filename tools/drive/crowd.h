#pragma once

#include <string>

namespace glimtor {

/// Adds `count` people to the shared file of a services folder that the game has made, each with an account
/// of the game's title and a place on the map, as a crowded folder holds them. A driver must be alive.
void AddPeople(const std::string& servicesFolder, int count);

}  // namespace glimtor
