#pragma once

// The world of the level scene: camera, launcher, field and borders.

#include "engine/scene/catalogue.h"
#include "game/common/common.h"

namespace glimtor {

/// "Main Camera", with the launcher's boxes, the aim line and the swap control "Change" as its children.
Node AddLevelCamera();
/// "Creator", "-Meshes" with "Boxes", "-Ball" and "TopBorder", the other borders, and who meets whom.
void AddField();

/// The ball, the cell, the aim line's dot, and the looks that some kinds of ball wear.
void AddFieldTemplates(Catalogue& catalogue);

// The parts of the above.
void AddLauncher(Node camera);
void AddBorders(Node meshes);
void BuildAimDot(Node dot);
void AddBallLooks(Catalogue& catalogue);

/// A child that shows a sprite in the world.
Node AddSprite(Node parent, std::string_view name, std::string_view sprite, Vec2 at = {});

}  // namespace glimtor
