#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace glimtor {

/// A friend who plays the game, or the player. Shared, since the picture and the level arrive later.
struct FriendData {
  std::string userID;
  std::string FacebookID;
  engine::Sprite picture;
  /// Where on the map the friend stands.
  int level = 0;
  engine::Node avatar;
};

/// A row of a level's leaderboard.
struct LeadboardPlayerData {
  std::string Name;
  std::string userID;
  int position = 0;
  int score = 0;
  std::shared_ptr<FriendData> friendData;
};

}  // namespace glimtor
