/*
 * Announces the friends' event on the maps to logged-in players, half a second after enabling, and
 * starts the Facebook login where its object exists.
 */
#include "game/level/level_manager.h"

#include "game/online/fb_login_deneme.h"
#include "services/services.h"

namespace glimtor {

void LevelManager::OnEnable() {
  constexpr double kFriendsDelay = 0.5;
  if (services::Social().IsLoggedIn() && !InGameScene())
    After(kFriendsDelay, &LevelManager::MapFriendChallange);
}

void LevelManager::Start() {
  FacebookEnable = true;
  if (FBLoginDeneme::THIS) FBLoginDeneme::THIS->CallFBInit();
}

}  // namespace glimtor
