#pragma once

#include "drive/bot/sight.h"

namespace glimtor::bot {

/// A shot worth this much gets rid of something.
inline constexpr float kUsefulShot = 2;

/// What a player would expect to gain by landing a ball of this colour in that cell.
float Foresee(const Sight& sight, hex::Cell landing, BallColor color);

}  // namespace glimtor::bot
