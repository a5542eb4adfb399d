#pragma once

// A stored record of what the player has paid for or earned but not got yet, because it is still in the air.
// Write it in the frame of the purchase or the claim, and pay each share as it lands. Whatever a scene change
// or a kill leaves over is paid when the next scene with the player's state wakes.

namespace glimtor {

struct Goods {
  int coins = 0;
  int lives = 0;
  int unlimitedSeconds = 0;
  int colorBalls = 0;
  int fireBalls = 0;

  bool operator==(const Goods&) const = default;
};

/// Adds to the player's state at once. In "menu", which has none, the goods are owed instead.
void Credit(const Goods& goods);

void Owe(const Goods& goods);
Goods Owed();
/// Credits the share and takes it off the record. It never pays more than is owed.
void PayOwed(const Goods& share);

inline void OweLives(int count) { Owe({.lives = count}); }
/// For the caller that credits them itself.
void ForgetOwedLives(int count);

}  // namespace glimtor
