/*
 * Keeps the player's progress in step with the backend. At a login it reads the stored level and,
 * outside a level, the booster data; SetPlayerLevel and SetPlayerScore send new values.
 * LatestReachedLevel is shared by the reading and the sending, and holds back levels that are not
 * higher.
 */
#include "game/online/network_data_manager.h"

#include "game/common/saved_game.h"
#include "game/online/account_data.h"
#include "game/online/network_manager.h"
#include "services/services.h"

namespace glimtor {
namespace {

void Report(const std::string& statistic, int value, const char* success) {
  // The success text is captured as a bare pointer, so callers must pass a string that lives on,
  // such as a literal.
  services::Backend().UpdateStatistic(statistic, value, [success](const services::Status& status) {
    if (NetworkManager::Succeeded(status)) Log("{}", success);
  });
}

}  // namespace

NetworkDataManager::NetworkDataManager() {
  NetworkManager::OnLoginEvent.Add({this, &NetworkDataManager::GetPlayerLevel});
  NetworkManager::OnLoginEvent.Add({this, &NetworkDataManager::GetBoosterData});
  NetworkManager::OnLogoutEvent.Add({this, &NetworkDataManager::Logout});
}

// The next player to log in may have reached less; what this one reached must not hold back their reports.
void NetworkDataManager::Logout() {
  LatestReachedLevel = 0;
  NetworkManager::OnLoginEvent.Remove(this);
  NetworkManager::OnLogoutEvent.Remove(this);
}

void NetworkDataManager::SetPlayerLevel(int level) {
  if (!NetworkManager::IsLoggedIn() || level <= LatestReachedLevel) return;
  // Noted at sending, so that a second call with the same level sends nothing while the first is
  // under way.
  LatestReachedLevel = level;
  Report(kLevelStatistic, level, "Successfully updated user level");
}

void NetworkDataManager::SetPlayerScore(int level, int score) {
  if (!NetworkManager::IsLoggedIn() || score <= 0) return;
  // The row on show changes at once, without waiting for the backend.
  for (LeadboardPlayerData& row : *NetworkManager::leadboardList) {
    if (NetworkManager::IsYou(row.userID)) row.score = score;
  }
  Report(ScoreStatistic(level), score, "Successfully updated user score");
}

void NetworkDataManager::GetPlayerLevel() {
  const auto answered = [](const services::Result<services::Statistics>& statistics) {
    if (!NetworkManager::Succeeded(statistics)) return;
    if (statistics->empty()) return Log("No user data available");
    // Only one statistic was asked for, so the first is the level.
    LatestReachedLevel = statistics->begin()->second;
  };
  // The answer outlives this manager, which the next scene replaces.
  services::Backend().GetStatistics({kLevelStatistic}, {NetworkManager::THIS, answered});
  // Zero means that no level is known since the launch or the last logout. With 12 levels won, 12
  // is reported; with none won, SetPlayerLevel turns the 0 away.
  if (LatestReachedLevel <= 0) SetPlayerLevel(HighestLevelWon());
}

void NetworkDataManager::GetBoosterData() {
  if (InGameScene()) return;  // The stocks must not change under the level's buttons.
  const auto answered = [](const services::Result<services::UserData>& data) {
    if (NetworkManager::Succeeded(data)) TakeBoosterData(*data);
  };
  services::Backend().GetUserData({NetworkManager::THIS, answered});
}

}  // namespace glimtor
