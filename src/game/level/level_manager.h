#pragma once

#include "game/common/common.h"

namespace glimtor {

/// The events of the maps and the level that the online services listen to.
class LevelManager final : public Behaviour {
 public:
  using GameStateEvents = Event<>;

  static inline Ref<LevelManager> THIS;
  static inline GameStateEvents OnMapState;
  static inline GameStateEvents OnEnterGame;
  static inline GameStateEvents OnLevelLoaded;
  static inline GameStateEvents OnMenuPlay;
  static inline GameStateEvents OnMenuComplete;
  static inline GameStateEvents OnStartPlay;
  static inline GameStateEvents OnWin;
  static inline GameStateEvents OnLose;
  static inline GameStateEvents OnMapFriend;

  void MapFriendChallange() { OnMapFriend.Raise(); }

  bool FacebookEnable = false;

 private:
  void Wake() override { THIS = this; }
  void OnEnable() override;
  void Start() override;
};

}  // namespace glimtor
