/*
 * Tracks lives asked for and given between friends, in one list for each direction. The friends
 * must be listed first, because marking a request changes an existing entry and never adds one.
 * `OnFriendsList` fills both lists part by part, and after the last part the stored requests and
 * then the service's pending ones are marked in them.
 */
#include <algorithm>

#include "game/online/account_manager.h"
#include "services/services.h"

namespace glimtor {
namespace {

// The player's id is part of the key, so two players on one phone keep separate requests.
std::string RequestStoreKey() { return services::Social().Token().user_id + "_RequestId"; }

void Mark(std::vector<LifeRequest>& list, std::string_view friendId, EMessageMode type,
          const std::string& requestId) {
  // A request from someone who is not in the list is dropped here.
  if (LifeRequest* entry = AccountManager::EntryOf(list, friendId)) {
    entry->RequestType = type;
    entry->RequestId = requestId;
  }
}

}  // namespace

LocalRequests AccountManager::GetLocalRequests() {
  return ParseLocalRequests(Prefs().GetString(RequestStoreKey()));
}

void AccountManager::SetLocalRequests(const LocalRequests& requests) {
  Prefs().SetString(RequestStoreKey(), FormatLocalRequests(requests));
}

// The pointer leads into the vector itself, so it must not be kept once the list grows or is
// cleared.
LifeRequest* AccountManager::EntryOf(std::vector<LifeRequest>& list, std::string_view facebookId) {
  const auto entry =
      std::ranges::find_if(list, [&](const LifeRequest& each) { return each.FacebookInfo.id == facebookId; });
  return entry == list.end() ? nullptr : &*entry;
}

void AccountManager::ForgetFriends() {
  _friendsListResult.clear();
  LifeRequests.clear();
  MyLifeRequests.clear();
}

// The list comes in parts, after `ForgetFriends`.
void AccountManager::OnFriendsList(const services::Result<std::vector<services::BackendFriend>>& friends,
                                   bool last) {
  if (!friends) {
    Log("<color=#FF0000>AccountManager.GetFriendsList(), Failure!</color>");
    return LogWarning("{}", friends.error);
  }
  _friendsListResult.insert(_friendsListResult.end(), friends->begin(), friends->end());
  for (const services::BackendFriend& each : *friends) {
    const bool known = !each.facebook.id.empty();
    Log("<color=#FF00FF>AccountManager.OnSuccessfulLogin() success callback, {}</color>",
        known ? "friendInfo.FacebookInfo.FacebookId = " + each.facebook.id : "you've got a no good friend.");
    // Requests name a friend by Facebook id, so a friend without one could never be matched and
    // stays in `_friendsListResult` only.
    if (known) {
      LifeRequests.push_back({.FacebookInfo = each.facebook});
      MyLifeRequests.push_back(LifeRequests.back());
    }
  }
  if (!last) return;
  if (_friendsListResult.empty()) {
    return Log(
        "<color=#FFFFFF>AccountManager.OnSuccessfulLogin() success callback, You've got no friends I "
        "guess?</color>");
  }
  LoadAndParseRequests();
}

void AccountManager::LoadAndParseRequests(const Action& afterParse) {
  // Stored requests are marked before the service answers, so that a life already given can then
  // turn `AskFor` into `Receive`.
  for (const auto& [friendId, requestId] : GetLocalRequests())
    Mark(MyLifeRequests, friendId, EMessageMode::AskFor, requestId);
  // Without a login the stored marks stand alone, and `afterParse` is not called.
  if (!services::Social().IsLoggedIn()) return;
  const auto answered =
      [this, afterParse](const services::Result<std::vector<services::PendingRequest>>& requests) {
        ParseRequests(*requests);
        afterParse();
        UpdateRequestCount();
      };
  services::Social().GetRequests({this, answered});
}

void AccountManager::ParseRequests(const std::vector<services::PendingRequest>& requests) {
  const LocalRequests asked = GetLocalRequests();
  for (const services::PendingRequest& request : requests) {
    if (request.to_id != services::Social().Token().user_id) continue;
    if (request.message == MessageTypes::REQUEST_LIFE_MESSAGE) {
      // Here the friend asks the player, so the mark goes into the other list than the one for
      // answers below.
      Mark(LifeRequests, request.from_id, EMessageMode::Request, request.id);
    } else if (request.message == MessageTypes::GIVE_LIFE_MESSAGE && asked.contains(request.from_id)) {
      Mark(MyLifeRequests, request.from_id, EMessageMode::Receive, request.id);
    }
  }
}

}  // namespace glimtor
