#include "engine/render/camera.h"
#include "scenes/scenes.h"

namespace glimtor {

void BuildMainMapScene() { CreateObject("Main Camera")->Add<Camera>(); }

void BuildRewardMapScene() { CreateObject("Main Camera")->Add<Camera>(); }

}  // namespace glimtor
