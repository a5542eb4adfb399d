#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The star in a cleared top cell of a Vertical level. One that only marks a cell that was empty from the
/// start is a bare copy of "Prefabs/TargetStar", and counts nothing.
class TargetStar final : public Behaviour {
 public:
  /// Counts the cell as a goal, and puts a star into it.
  static void Award(Node cell);

  /// Shown only in a cell that the player has cleared.
  Node earnedLook;
};

}  // namespace glimtor
