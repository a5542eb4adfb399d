#include <algorithm>

#include "game/online/fb_login_deneme.h"
#include "game/online/network_manager.h"
#include "game/progress/init_script.h"
#include "services/services.h"

namespace glimtor {

void FBLoginDeneme::AddFriend(FriendData data) {
  if (!FindFriend(data.userID)) Friends->push_back(std::make_shared<FriendData>(std::move(data)));
}

std::shared_ptr<FriendData> FBLoginDeneme::FindFriend(std::string_view userID) {
  const auto found = std::ranges::find(*Friends, userID, &FriendData::userID);
  return found == Friends->end() ? nullptr : *found;
}

FriendData FBLoginDeneme::GetCurrentUserAsFriend() {
  return {.userID = NetworkManager::UserID(),
          .FacebookID = NetworkManager::facebookUserID,
          .picture = *InitScript::profilePic};
}

void FBLoginDeneme::GetFriendsPicture() {
  services::Social().GetFriendPictures(
      [](const services::Result<std::vector<services::FriendPicture>>& pictures) {
        for (const services::FriendPicture& picture : *pictures) {
          const auto found = std::ranges::find(*Friends, picture.id, &FriendData::FacebookID);
          if (found == Friends->end()) continue;
          // A picture that cannot be read leaves the one before.
          if (const Sprite sprite = Sprite::FromImage(picture.png)) (*found)->picture = sprite;
        }
      });
}

}  // namespace glimtor
