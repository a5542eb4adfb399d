#pragma once

// What the start screen's and the map's Facebook buttons have in common.

#include <vector>

#include "game/common/common.h"

namespace glimtor {

/// Reports an activation, or first of all starts the service. Game time stands still under its sheets.
void InitFacebook(Action initialized = {});
/// Also ends the backend's session and forgets the friends.
void LogOutOfFacebook();
/// Loads the main map anew, at the player's current level.
void ReloadMapAfterLogin();

/// Keeps some objects for a logged-in player and others for a logged-out one.
class LoginSwitch final : public Behaviour {
 public:
  std::vector<Node> loggedIn;
  std::vector<Node> loggedOut;

 private:
  void OnEnable() override { Update(); }
  void Update() override;
};

/// Hides its object, an invitation to log in, once the player has.
class LoginInvitation final : public Behaviour {
  void Update() override;
};

}  // namespace glimtor
