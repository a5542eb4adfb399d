/*
 * Brings the backend's friends into FBLoginDeneme::Friends and the level's scores into
 * NetworkManager::leadboardList. The friends come in parts through OnFriends; after the last one
 * their pictures and map places are asked for. The score board takes a separate road, started by
 * the menu events, and waits for the login. The work is done by static functions whose answers are
 * tied to NetworkManager::THIS, so it can go on after a new set of managers has taken over.
 */
#include "game/online/network_friends_manager.h"

#include <algorithm>

#include "engine/core/mailbox.h"
#include "game/level/level_manager.h"
#include "game/online/fb_login_deneme.h"
#include "game/online/network_manager.h"
#include "game/progress/init_script.h"
#include "game/ui/animation_manager.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr int kLeaderboardRows = 5;
constexpr double kLeaderboardPause = 0.00001;
constexpr std::size_t kPlacedPerFrame = 5000;

bool IsListed(std::string_view userID) {
  const auto& rows = *NetworkManager::leadboardList;
  return std::ranges::find(rows, userID, &LeadboardPlayerData::userID) != rows.end();
}

}  // namespace

NetworkFriendsManager::NetworkFriendsManager() {
  LevelManager::OnMapFriend.Add({this, &NetworkFriendsManager::GetFriends});
  LevelManager::OnMapState.Add({this, &NetworkFriendsManager::PlaceFriendsPositionsOnMap});
  InitScript::OnMenuPlay.Add({this, &NetworkFriendsManager::GetLeadboardOnLevel});
  AnimationManager::OnMenuComplete.Add({this, &NetworkFriendsManager::GetLeadboardOnLevel});
  NetworkManager::OnLogoutEvent.Add({this, &NetworkFriendsManager::Logout});
}

void NetworkFriendsManager::Logout() {
  // These events are static and outlast the manager, so it has to be taken off each one.
  for (Event<>* event : {&LevelManager::OnMapFriend, &LevelManager::OnMapState, &InitScript::OnMenuPlay,
                         &AnimationManager::OnMenuComplete, &NetworkManager::OnLogoutEvent})
    event->Remove(this);
  // Makes a board that is still under way count as outdated, so that it cannot refill the list
  // cleared below.
  ++*leaderboardsAsked_;
  FBLoginDeneme::Friends->clear();
  NetworkManager::leadboardList->clear();
}

void NetworkFriendsManager::GetFriends() {
  if (NetworkManager::IsLoggedIn()) services::Backend().GetFriends({NetworkManager::THIS, &OnFriends});
}

void NetworkFriendsManager::OnFriends(const services::Result<std::vector<services::BackendFriend>>& friends,
                                      bool last) {
  // The player may have logged out while the question was under way.
  if (!NetworkManager::Succeeded(friends) || !NetworkManager::IsLoggedIn()) return;
  FBLoginDeneme::AddFriend(FBLoginDeneme::GetCurrentUserAsFriend());
  for (const services::BackendFriend& each : *friends) {
    // Without a Facebook id there is nothing to fill FacebookID with, so such a friend is left
    // out.
    if (each.facebook.id.empty()) continue;
    Log("<color=#009933>.NetworkFriendsManager user friend's Id for challange , ={} </color>",
        each.player_id);
    FBLoginDeneme::AddFriend({.userID = each.player_id, .FacebookID = each.facebook.id});
  }
  // Earlier parts only add friends. Pictures and places wait for the whole list, as PlaceFriends
  // passes over anyone not yet in it.
  if (!last) return;
  FBLoginDeneme::GetFriendsPicture();
  PlaceFriendsPositionsOnMap();
}

void NetworkFriendsManager::PlaceFriendsPositionsOnMap() {
  if (!NetworkManager::IsLoggedIn()) return;
  Log("<color=#33FF99>NetworkFriendsManager.place friends </color>");
  const auto answered = [](const services::Result<services::Leaderboard>& board) {
    // The board is shared because its slices run in later frames, after this answer is gone.
    if (NetworkManager::Succeeded(board)) PlaceFriends(std::make_shared<services::Leaderboard>(*board), 0);
  };
  services::Backend().GetFriendLeaderboard(kLevelStatistic, {NetworkManager::THIS, answered});
}

// A crowd's board is gone through a slice in each frame.
void NetworkFriendsManager::PlaceFriends(const std::shared_ptr<const services::Leaderboard>& board,
                                         std::size_t from) {
  // A board of 12000 entries is done as 0 to 5000, 5000 to 10000 and 10000 to 12000.
  // FriendsOnMapLoaded is raised once, after the last slice; an empty board raises it at once.
  const std::size_t to = std::min(board->size(), from + kPlacedPerFrame);
  const std::string you = NetworkManager::UserID();
  for (std::size_t i = from; i < to; ++i) {
    const services::LeaderboardEntry& entry = (*board)[i];
    const auto found = FBLoginDeneme::FindFriend(entry.player_id);
    // The player is on the board and among the friends too, but their own level is not taken from
    // here.
    if (found && entry.player_id != you) found->level = entry.value;
  }
  if (to < board->size())
    return engine::Post(Action(NetworkManager::THIS, [board, to] { PlaceFriends(board, to); }));
  NetworkManager::FriendsOnMapLoaded();
}

void NetworkFriendsManager::GetLeadboardOnLevel() {
  LogError("NetworkFriendsManager.GetLeadboardOnLevel(), waiting for the backend's login");
  if (InitScript::Instance) InitScript::Instance->Run(AskForLeaderboard());
}

engine::Task NetworkFriendsManager::AskForLeaderboard() {
  co_await Until{[] { return NetworkManager::IsLoggedIn(); }};
  co_await Seconds{kLeaderboardPause};
  Log("getting leadboard");
  // Read after the wait, so that it is the level open once the login is there, not the one at the
  // time of the call.
  const int level = Prefs().GetInt(key::kOpenLevel);
  NetworkManager::leadboardList->clear();
  // The number is drawn before the question is sent. If question 4 is still open when 5 is asked,
  // the answer to 4 finds 5 in leaderboardsAsked_ and is dropped.
  const auto answered = [question =
                             ++*leaderboardsAsked_](const services::Result<services::Leaderboard>& board) {
    if (!NetworkManager::Succeeded(board) || question != leaderboardsAsked_) return;
    for (const services::LeaderboardEntry& entry : *board) {
      // A player id gets one row; the first entry stands.
      if (IsListed(entry.player_id)) continue;
      // The last field links the row to the friend's entry, if there is one.
      NetworkManager::leadboardList->push_back({entry.display_name, entry.player_id, entry.position,
                                                entry.value, FBLoginDeneme::FindFriend(entry.player_id)});
    }
  };
  services::Backend().GetFriendLeaderboardAroundPlayer(ScoreStatistic(level), kLeaderboardRows,
                                                       {NetworkManager::THIS, answered});
}

}  // namespace glimtor
