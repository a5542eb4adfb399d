#pragma once

#include "drive/driver.h"

namespace glimtor::bot {

struct Outcome {
  bool won = false;
  int shotsFired = 0;
  /// The fewest shots that were left before a shot, that shot included.
  int fewestShotsLeft = 0;
};

/// Closes the hints until a shot can be fired. False when the level has ended instead.
bool AwaitTurn(Driver& driver);

/// Closes the hints and plays the running level by touches, without boosters, up to the moment at which it
/// is won or lost. It knows only what is on the screen. Throws `DriverError` when the level stalls.
Outcome PlayLevel(Driver& driver);

/// Runs on through the win's or the loss's sequence, until it shows a popup.
void AwaitEndScreen(Driver& driver);

}  // namespace glimtor::bot
