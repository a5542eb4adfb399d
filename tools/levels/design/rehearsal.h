#pragma once

#include <vector>

#include "levels/rules/level_text.h"

namespace glimtor::levels {

struct Rehearsal {
  bool won = false;
  int shots = 0;  ///< Net of those given and taken by balls.
  int score = 0;  ///< Without the bonus for shots left.
};

/// Plays a level greedily on the bare grid, with rough rules and no flight. It takes milliseconds and
/// tells a trivial level from a long one; it proves nothing about the real game. Shortest first.
std::vector<Rehearsal> Rehearse(ModeGame mode, const Board& board, int tries);

/// Terms under which about `winRate` of those tries would be won, with room to spare.
Terms EstimateTerms(const std::vector<Rehearsal>& tries, float winRate);

}  // namespace glimtor::levels
