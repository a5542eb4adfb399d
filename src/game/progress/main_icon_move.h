#pragma once

#include <array>
#include <vector>

#include "game/common/common.h"

namespace engine {
class Widget;
}

namespace glimtor {

/// For use in a task: carries a map's pin from one level to another, at one unit a second.
Task WalkBetweenLevels(Node pin, int from, int to);

/// The player's pin on the main map. At each arrival it walks from the highest level won to the next, and
/// the buttons are off meanwhile.
class MainIconMove final : public Behaviour {
 public:
  /// The badges of the streak's steps 2, 3 and 4.
  std::array<Node, 3> Crowns;

 private:
  void Start() override;
  void Update() override;
  void OnDisable() override { SwitchButtonsBackOn(); }
  Task StartToMap(int from, int to);
  void SwitchButtonsOff();
  void SwitchButtonsBackOn();

  std::vector<Ref<Widget>> activeButtons;
};

}  // namespace glimtor
