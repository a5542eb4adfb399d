#pragma once

// The life that a level is played for: taken as it begins, given back by a win, lost by giving up.
// The first levels that "Next" leads to are played for none. What the quit popup warns of is read
// from here, so the warning and the cost cannot part.

namespace glimtor {

/// Takes the life that the level about to begin costs, unless lives are unlimited. False when there
/// is none to take.
bool PayForLevel();
/// Chooses one of the first levels, which are played with full lives and for none.
void ChooseWithFullLives(int level);
/// Whether giving up the running level loses a life.
bool IsLifeAtStake();

}  // namespace glimtor
