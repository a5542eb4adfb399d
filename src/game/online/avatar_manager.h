#pragma once

#include <memory>
#include <vector>

#include "game/common/common.h"

namespace glimtor {

struct FriendData;
class Portrait;

/// Counts the runs of the app, and keeps the friends' pictures that stand on the main map. It lasts for the
/// whole run.
class AvatarManager final : public Behaviour {
 public:
  static inline Ref<AvatarManager> playerInstance;

  std::vector<Node> avatars;

 private:
  void Wake() override;
  static void CountRun();
  void FitScene();
  void CheckFriendsList();
  void CreateAvatar(const std::shared_ptr<FriendData>& data);
  void RemoveAvatars();
};

/// Stands beside the level that a friend has reached, once both the level and the picture are known.
class FriendAvatar final : public Behaviour {
 public:
  std::shared_ptr<FriendData> friendData;
  /// Hidden until then.
  Node frame;
  Ref<Portrait> image;

 private:
  void Update() override;

  int shownLevel_ = 0;
};

/// The pin on the map: the player's own picture while logged in, else Lumo.
class PlayerAvatar final : public Behaviour {
 public:
  static inline Ref<PlayerAvatar> instance;

  void ShowPicture();

  Ref<Portrait> image;
  Node imageRooster;
  Node imageAvatar;

 private:
  void Start() override;
};

}  // namespace glimtor
