#include "scenes/field/field.h"
#include "scenes/scenes.h"
#include "scenes/shell/shell.h"

namespace glimtor {

void BuildLevelScene() {
  AddLevelCamera();
  [[maybe_unused]] const Node canvas = AddShell();
  AddField();
}

}  // namespace glimtor
