#include <algorithm>
#include <map>

#include "engine/core/string_map.h"
#include "game/online/fb_login_deneme.h"
#include "game/online/network_manager.h"
#include "game/progress/init_script.h"
#include "services/services.h"

namespace glimtor {
namespace {

/// Pictures alike are decoded once, and so many are kept.
constexpr std::size_t kMostSharedPictures = 256;

/// Where each friend stands in `Friends` by one of their ids, since there may be very many. What was added
/// since the last look is added to it, and it is made anew when the list was emptied or changed meanwhile.
template <std::string FriendData::* Id>
class FriendIndex {
 public:
  std::shared_ptr<FriendData> Find(std::string_view id) {
    const auto& list = *FBLoginDeneme::Friends;
    if (covered_ > list.size() || (covered_ > 0 && last_.lock() != list[covered_ - 1])) covered_ = 0;
    if (covered_ == 0) positions_.clear();
    for (; covered_ < list.size(); ++covered_) positions_.emplace(list[covered_].get()->*Id, covered_);
    if (covered_ > 0) last_ = list[covered_ - 1];
    const auto found = positions_.find(id);
    if (found == positions_.end()) return nullptr;
    const std::shared_ptr<FriendData>& candidate = list[found->second];
    if (candidate.get()->*Id == id) return candidate;
    covered_ = 0;  // Changed in place: looked at afresh.
    return Find(id);
  }

 private:
  StringMap<std::size_t> positions_;
  std::size_t covered_ = 0;
  std::weak_ptr<FriendData> last_;
};

FriendIndex<&FriendData::userID> byUserId;
FriendIndex<&FriendData::FacebookID> byFacebookId;

/// The pictures of a launch die with it.
PerLaunch<std::map<std::string, Sprite, std::less<>>> decoded;

Sprite SharedPicture(const std::string& png) {
  if (const auto found = decoded->find(png); found != decoded->end()) return found->second;
  Sprite picture = Sprite::FromImage(png);
  if (picture && decoded->size() < kMostSharedPictures) decoded->emplace(png, picture);
  return picture;
}

}  // namespace

void FBLoginDeneme::AddFriend(FriendData data) {
  if (!FindFriend(data.userID)) Friends->push_back(std::make_shared<FriendData>(std::move(data)));
}

std::shared_ptr<FriendData> FBLoginDeneme::FindFriend(std::string_view userID) {
  return byUserId.Find(userID);
}

FriendData FBLoginDeneme::GetCurrentUserAsFriend() {
  return {.userID = NetworkManager::UserID(),
          .FacebookID = NetworkManager::facebookUserID,
          .picture = *InitScript::profilePic};
}

void FBLoginDeneme::GetFriendsPicture() {
  services::Social().GetFriendPictures(
      [](const services::Result<std::vector<services::FriendPicture>>& pictures, bool /*last*/) {
        for (const services::FriendPicture& picture : *pictures) {
          const std::shared_ptr<FriendData> found = byFacebookId.Find(picture.id);
          if (!found) continue;
          // A picture that cannot be read leaves the one before.
          if (const Sprite sprite = SharedPicture(picture.png)) found->picture = sprite;
        }
      });
}

}  // namespace glimtor
