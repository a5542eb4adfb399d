#pragma once

#include "levels/design/canvas.h"

// What goes into a finished pattern. Everything is placed with the level's symmetry.
namespace glimtor::levels {

/// Spreads about `count` of the mode's goal items over a wall's height, the first near its top.
void PlaceGoals(Canvas& canvas, int count);

/// Adds `count` different sorts of special ball, each where it does something. A harsh level draws
/// more of those that hinder.
void PlaceSpecials(Canvas& canvas, int count, bool harsh);

}  // namespace glimtor::levels
