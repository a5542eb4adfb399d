#include "engine/render/camera.h"
#include "scenes/scenes.h"

namespace glimtor {

void BuildLevelScene() { CreateObject("Main Camera")->Add<Camera>(); }

}  // namespace glimtor
