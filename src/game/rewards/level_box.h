#pragma once

// The milestones of the level box, and what it says about them.

#include <string>
#include <string_view>

namespace glimtor {

/// Levels 20, 50, 80, ... or a subscriber's 20, 35, 50, ...; an index beyond the list reads as its end.
int MilestoneAt(int index, bool subscriber);
/// The index of the first milestone beyond `level`.
int FirstMilestoneAfter(int level, bool subscriber);

struct LevelBoxTexts {
  std::string label;
  /// The label in two lines.
  std::string call;
  std::string unlock;
  std::string complete;
};

/// In the player's language.
LevelBoxTexts LevelBoxTextsFor(int milestone);

}  // namespace glimtor
