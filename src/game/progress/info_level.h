#pragma once

#include <vector>

#include "game/common/common.h"

namespace glimtor {

/// A reward game's progress, on the panels "InfoLevel", "InfoLevel_quit", "InfoLevel_complete" and
/// "InfoLevel_gameover". The first and the last leave the chosen level unticked.
class InfoLevel final : public Behaviour {
 public:
  /// "level1" to "level10", each with a "tick".
  std::vector<Node> levels;
  /// Marks the lost level with its "levelText". Only "InfoLevel_gameover" shows it.
  Node failed;

 private:
  void OnEnable() override;
};

}  // namespace glimtor
