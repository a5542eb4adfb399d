#pragma once

namespace glimtor {

/// Stores that lives were paid for. Unless they are forgotten first, the next scene load or launch credits them.
void OweLives(int count);
/// For the caller that credits them itself.
void ForgetOwedLives(int count);

}  // namespace glimtor
