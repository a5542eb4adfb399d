#include "scenes/field/field.h"
#include "scenes/progress/counters.h"
#include "scenes/scenes.h"
#include "scenes/shell/shell.h"

namespace glimtor {

void BuildLevelScene() {
  AddLevelCamera();
  [[maybe_unused]] const Node canvas = AddShell();
  AddPlayerState();
  AddField();
}

}  // namespace glimtor
