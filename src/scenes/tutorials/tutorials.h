#pragma once

#include "game/common/common.h"
#include "game/level/level_goal.h"

namespace glimtor {

/// "PreTutorial". The field has to be built first.
void AddGoalPopup(Node canvas);
/// "GameTutorial", with the tutorial table. The launcher and the booster buttons have to be built first.
void AddTutorialWindow(Node canvas);

/// A sunken plate, 500 x 140, with the goal's picture, headline and advice.
GoalDisplay AddGoalPlate(Node panel, Vec2 at);

}  // namespace glimtor
