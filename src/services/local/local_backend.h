#pragma once

#include "services/backend.h"
#include "services/local/local_service.h"

namespace services::local {

/// Accounts in the services folder. Calls are carried out in the order in which they were made, and
/// each checks the token again, so nothing reaches an account after its player has logged out.
class LocalBackend final : public BackendService, public LocalService {
 public:
  explicit LocalBackend(const Context& context) : LocalService(context, "backend") {}

  void LogIn(const std::string& access_token, Answer<BackendLogin> answer,
             const std::string& title_id = {}) override;
  void SetDisplayName(const std::string& name, Done done = {}) override;
  void GetUserData(Answer<UserData> answer) override;
  void UpdateUserData(UserData data, Done done = {}) override;
  void GetStatistics(std::vector<std::string> names, Answer<Statistics> answer) override;
  void UpdateStatistic(const std::string& name, int value, Done done = {}) override;
  void GetFriends(Parts<BackendFriend> parts) override;
  void GetFriendLeaderboard(const std::string& statistic, Answer<Leaderboard> answer) override;
  void GetFriendLeaderboardAroundPlayer(const std::string& statistic, int count,
                                        Answer<Leaderboard> answer) override;
  void AddCurrency(const std::string& currency, int amount, Answer<int> answer = {}) override;
  void SubtractCurrency(const std::string& currency, int amount, Answer<int> answer = {}) override;

 private:
  struct Session {
    std::string token;
    std::string title;
    std::string account;
  };

  /// Every call passes one of these two exactly once; they throw `Refusal`.
  void Reach();
  void Admit();

  /// `Admit` for the first part of a call, and a check that the player is still there for the others.
  void AdmitOnce(bool& first);
  /// Answers with `finish` of the accounts of the title that have the statistic, best first.
  /// The person of the game's next account after `last`, read from the index of the accounts alone, so
  /// that it passes a row holding a value too big to read. A row that a list would not hold is passed too.
  std::optional<std::int64_t> NextAccountPerson(std::int64_t last) const;
  void ServeRanking(const std::string& statistic, bool always_with_player, Answer<Leaderboard> answer,
                    std::function<Leaderboard(Leaderboard)> finish);
  int ChangeBalance(const std::string& currency, int amount, int sign);

  Session session_;
  int flaky_calls_ = 0;
};

}  // namespace services::local
