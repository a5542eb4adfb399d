#pragma once

// A player who does one thing over and over until the process is killed, and the audit of what that leaves.
// No victim spends anything, so every stock can be accounted for exactly.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace glimtor::soak {

enum class Pastime { kPlay, kPurchases, kClaims };

/// Coins, colour balls and fire balls, whether they have landed or are still owed.
using Wealth = std::array<int, 3>;

struct Progress {
  Wealth wealth{};
  int levelsWon = 0;
  int stars = 0;
  int bankedStars = 0;
  /// The star bank's chests that were opened, and what was in them.
  int claims = 0;
  Wealth claimed{};
};

/// What the victim saw committed at the end of its last whole frame. It lies in memory that is shared with
/// the auditor, and a kill never leaves it half written.
class Witness {
 public:
  const Progress& Last() const { return pages_[front_]; }
  void Record(const Progress& progress);

 private:
  std::array<Progress, 2> pages_;
  volatile int front_ = 0;
};

struct Victim {
  Pastime pastime;
  std::string folder;
  Witness& witness;

  void WriteFirstSave() const;
  /// Launches the game and goes on for ever, unless a fault makes it throw. `onFrame` is told whether a
  /// finger is about to be lifted from a button that wins or grants something.
  [[noreturn]] void Live(std::uint64_t seed, const std::function<void(bool decisive)>& onFrame) const;
  /// Opens the save. Throws when it does not open, or has lost or doubled something.
  void Audit() const;
  /// Launches once more, in peace. Throws unless all that was paid for or claimed then arrives. Returns the
  /// number of levels won, of purchases or of claims.
  int Settle() const;
};

}  // namespace glimtor::soak
