#include "engine/render/camera.h"
#include "scenes/scenes.h"

namespace glimtor {

void BuildMenuScene() { CreateObject("Main Camera")->Add<Camera>(); }

}  // namespace glimtor
