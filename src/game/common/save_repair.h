#pragma once

namespace glimtor {

/// Far beyond any play, and far enough from the end of `int` to be doubled and added to.
inline constexpr int kLargestCount = 1'000'000'000;

// The most of each stock that a save may hold: what the counters and badges can show, and far beyond what
// play can earn, so that a damaged or doctored save cannot spill out of them or pay out without end. Coins
// are bounded only where they would overflow.
inline constexpr int kMostCoins = kLargestCount;
inline constexpr int kMostLives = 5;
inline constexpr int kMostOwedUnlimitedSeconds = 365 * 24 * 3600;

/// At launch: brings stored counts that no play can have produced back into range, so that the rules need not
/// expect negative stocks or numbers that overflow when something is added.
void RepairSavedGame();

}  // namespace glimtor
