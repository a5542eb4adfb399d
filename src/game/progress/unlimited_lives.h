#pragma once

// Periods of unlimited lives. `HasUnlimitedLives` tells whether one runs, and the counters follow by
// themselves.

namespace glimtor {

/// The seconds of a stored code: 1, 2, 3, 4, 6, 8, 10, 12 or 24 hours, or 6000 plus 5, 10, 15, 20, 25, 30, 40
/// or 50 minutes. 0 for any other.
int UnlimitedSecondsOf(int code);
/// The other way round; 0 for a length that has no code.
int UnlimitedCodeOf(int seconds);

/// Starts a period, or lengthens the running one and withdraws the notice of its end.
void GrantUnlimitedSeconds(int seconds);
/// The same by stored code.
inline void GrantUnlimitedLives(int code) { GrantUnlimitedSeconds(UnlimitedSecondsOf(code)); }
/// Leaves the player with full lives.
void EndUnlimitedLives();

/// The length of a period that is stored as running but has no seconds yet; 0 when none runs.
double StoredUnlimitedLength();

}  // namespace glimtor
