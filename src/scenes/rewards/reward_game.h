#pragma once

// The objects of the reward games, scene by scene.

#include "game/common/common.h"

namespace glimtor {

/// On the main map: the side button "RewardGame", and "RewardPopup".
void AddRewardGameEntry(Node canvas);
/// On the reward map, after its world: the pin's walk, the title, the way back and "RewardMenuGift".
void AddRewardGame(Node canvas);
/// In a level: "RewardMenuComplete" and "RewardMenuGameOver".
void AddRewardGameEndings(Node canvas);

}  // namespace glimtor
