#pragma once

// What stands round the field in a level: the controller, the bars, the pots and the characters.

#include "engine/scene/catalogue.h"
#include "game/common/common.h"

namespace glimtor {

class mainscript;

/// Call it once the field is there, and before anything that belongs on the bars or over them.
void AddLevelPlay(Node camera, Node canvas);
/// The characters and the insects.
void AddPlayTemplates(Catalogue& catalogue);

// The parts of `AddLevelPlay`.
void AddTopBar(Node canvas, mainscript& level);
void AddBottomBar(Node canvas);
void AddShotsCounter(Node camera);
void AddPraise(Node canvas, mainscript& level);
void AddPots();
Node AddKittenBox();
void AddCompanions();

}  // namespace glimtor
