/*
 * Places friends' pictures beside their levels on the map, and shows the player's own on the pin.
 * The manager subscribes to the network events once, makes an avatar per friend when the list
 * arrives and destroys them at logout. Each avatar shares its friend's data and polls it, so a
 * level or picture that arrives later still shows up.
 */
#include "game/online/avatar_manager.h"

#include "game/common/keys.h"
#include "game/online/fb_login_deneme.h"
#include "game/online/network_manager.h"
#include "game/online/portrait.h"
#include "game/progress/init_script.h"
#include "game/progress/levels_map.h"
#include "game/progress/map_level.h"
#include "services/services.h"

namespace glimtor {

void AvatarManager::Wake() {
  // An object that is not kept must leave here, or the run would be counted twice and each event
  // handled twice.
  if (!KeepFirst(playerInstance, this)) return;
  CountRun();
  SceneLoaded().Add({this, &AvatarManager::FitScene});
  NetworkManager::OnFriendsOnMapLoaded.Add({this, &AvatarManager::CheckFriendsList});
  NetworkManager::OnLogoutEvent.Add({this, &AvatarManager::RemoveAvatars});
}

void AvatarManager::CountRun() {
  constexpr int kCrownPeriodOver = 2;
  Prefs().AddInt(key::kSession, 1);
  Prefs().SetInt(key::kOneSessionOpen, 0);
  if (Prefs().GetInt(key::kSessionCrown) == kCrownPeriodOver) Prefs().SetInt(key::kSessionCrown, 0);
}

// Avatars are children of this object, so scaling it to zero makes them vanish outside the map
// without destroying them.
void AvatarManager::FitScene() { Self()->SetLocalScale(OnMainMap() ? 1 : 0); }

void AvatarManager::CheckFriendsList() {
  constexpr std::size_t kMostAvatars = 10;
  const auto& friends = *FBLoginDeneme::Friends;
  // Entry 0 gets no avatar. Of a list of 14, entries 1 to 10 do.
  for (std::size_t i = 1; i < friends.size() && i <= kMostAvatars; ++i) CreateAvatar(friends[i]);
}

void AvatarManager::CreateAvatar(const std::shared_ptr<FriendData>& data) {
  // The list can be loaded again, and a friend who has an avatar keeps it.
  if (data->avatar) return;
  data->avatar = avatars.emplace_back(Instantiate("Prefabs/FriendAvatar", {.parent = Self()}));
  data->avatar->Get<FriendAvatar>()->friendData = data;
}

void AvatarManager::RemoveAvatars() {
  for (const Node avatar : std::exchange(avatars, {})) avatar->Destroy();
}

void FriendAvatar::Update() {
  constexpr Vec2 kFromButton{-0.5f, -0.5f};
  // Placing is done once per level reached. As `shownLevel_` starts at 0, a friend at level 0
  // stays hidden.
  if (friendData->level == shownLevel_ || !friendData->picture || !OnMainMap()) return;
  shownLevel_ = friendData->level;
  const Ref<MapLevel> button = LevelsMap::GetLevel(shownLevel_);
  if (!button) return;
  Self()->SetLocalPosition(button->Self()->Position() + kFromButton);
  image->SetPicture(friendData->picture);
  frame->Show();
}

void PlayerAvatar::Start() {
  instance = this;
  NetworkManager::OnPlayerPictureLoaded.Add({this, &PlayerAvatar::ShowPicture});
  NetworkManager::OnLogoutEvent.Add({this, &PlayerAvatar::ShowPicture});
  ShowPicture();
}

void PlayerAvatar::ShowPicture() {
  // All three must hold; otherwise the rooster takes the picture's place.
  const bool known =
      services::Device().IsOnline() && services::Social().IsLoggedIn() && *InitScript::profilePic;
  image->SetPicture(*InitScript::profilePic);
  imageAvatar->SetActive(known);
  imageRooster->SetActive(!known);
}

}  // namespace glimtor
