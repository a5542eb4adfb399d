/*
 * Keeps accounts, data, statistics and balances in a shared database and answers as an online
 * service would. A call first notes itself, then hands its work to `Serve` or `ServeParts`. Apart
 * from the login, that work begins with `Admit`, or with `AdmitOnce` when it runs in parts, and it
 * refuses by throwing. `LogIn` fills `session_`, which gives the other calls their token, title
 * and account, so it has to succeed first.
 */
#include "services/local/local_backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/core/text.h"
#include "engine/storage/settings.h"
#include "services/local/people.h"

namespace services::local {
namespace {

constexpr int kAccountIdDigits = 16;

// Derives the id from title and name, so one person has a separate account in each title and finds
// it again at each login. Sixteen hexadecimal digits fill 64 bits exactly, and the padding keeps
// leading zeros: "00ab..." becomes "00AB...".
std::string AccountId(const std::string& title, const Person& person) {
  std::string digits = Digest(title + "/" + person.name).substr(0, kAccountIdDigits);
  return fmt::format("{:016X}", std::stoull(digits, nullptr, 16));
}

}  // namespace

void LocalBackend::Reach() {
  RequireNetwork();
  BackendCondition condition = context_.conditions.backend;
  // While flaky, calls 1, 3 and 5 pass and calls 2 and 4 are refused. Any other condition resets
  // the count, so the next flaky spell begins with a call that passes.
  flaky_calls_ = condition == BackendCondition::kFlaky ? flaky_calls_ + 1 : 0;
  if (condition == BackendCondition::kDown || (flaky_calls_ > 0 && flaky_calls_ % 2 == 0)) {
    throw Refusal("The service is unavailable");
  }
}

void LocalBackend::Admit() {
  Reach();
  if (session_.account.empty()) throw Refusal("Not logged in");
  Authenticate(Shared(), session_.token);
}

void LocalBackend::LogIn(const std::string& access_token, Answer<BackendLogin> answer,
                         const std::string& title_id) {
  std::string title = title_id.empty() ? context_.settings.GetString("backend.title_id") : title_id;
  Note("login", {{"title_id", title}});
  Serve(std::move(answer), [=, this] {
    Reach();
    Person person = Authenticate(Shared(), access_token);
    std::string account = AccountId(title, person);
    // An existing account is left alone, with any display name set since; no row is added then,
    // which makes `newly_created` false.
    int added =
        Shared().Run("INSERT OR IGNORE INTO accounts(id, title, person, display_name) VALUES(?, ?, ?, ?)",
                     account, title, person.id, person.name);
    // Assigned last, so a failed login leaves an earlier session in place.
    session_ = {access_token, title, account};
    return BackendLogin{account, added > 0};
  });
}

void LocalBackend::SetDisplayName(const std::string& name, Done done) {
  Note("set_display_name", {{"name", name}});
  Serve(std::move(done), [this, name = CleanName(name)] {
    Admit();
    // Checked after the cleaning, so a name of which nothing remains is refused too.
    if (name.empty()) throw Refusal("A name is needed");
    Shared().Run("UPDATE accounts SET display_name = ? WHERE id = ?", name, session_.account);
  });
}

void LocalBackend::GetUserData(Answer<UserData> answer) {
  Note("get_user_data");
  Serve(std::move(answer), [this] {
    Admit();
    UserData data;
    auto row = Shared().Query("SELECT key, value FROM user_data WHERE account = ?", session_.account);
    while (row.Next()) data[row.Text(0)] = row.Text(1);
    return data;
  });
}

void LocalBackend::UpdateUserData(UserData data, Done done) {
  Parameters pairs;
  for (const auto& [key, value] : data) pairs.push_back({key, value});
  Note("update_user_data", std::move(pairs));
  Serve(std::move(done), [this, data = std::move(data)] {
    Admit();
    if (data.size() > kMostKeysPerUpdate) throw Refusal("Too many keys in one request");
    // A throw in the loop skips `Commit`, which keeps an update from being stored in part. Keys
    // that the update does not name keep their values.
    engine::Transaction write(Shared());
    for (const auto& [key, value] : data) {
      Shared().Run("INSERT OR REPLACE INTO user_data(account, key, value) VALUES(?, ?, ?)", session_.account,
                   key, value);
    }
    write.Commit();
  });
}

void LocalBackend::GetStatistics(std::vector<std::string> names, Answer<Statistics> answer) {
  Note("get_statistics", {{"names", engine::Join(names, ",")}});
  Serve(std::move(answer), [this, names = std::move(names)] {
    Admit();
    Statistics statistics;
    auto row = Shared().Prepare("SELECT value FROM statistics WHERE account = ? AND name = ?");
    for (const std::string& name : names) {
      // A name without a value adds no entry, so the caller can tell it from a value of 0.
      if (row.Bind(session_.account, name).Next()) statistics[name] = row.Int(0);
    }
    return statistics;
  });
}

void LocalBackend::UpdateStatistic(const std::string& name, int value, Done done) {
  Note("update_statistic", {{"name", name}, {"value", value}});
  Serve(std::move(done), [=, this] {
    Admit();
    // The first value is inserted as it is; later ones go through `max`: with 40 stored, 25 leaves
    // 40 and 60 makes it 60.
    Shared().Run(
        "INSERT INTO statistics(account, name, value) VALUES(?, ?, ?) "
        "ON CONFLICT DO UPDATE SET value = max(value, excluded.value)",
        session_.account, name, value);
  });
}

// `first` belongs to the caller's lambda and lives across its parts. With `Admit` for each part,
// every part would count as a call, and a flaky service could refuse a list at its second part.
void LocalBackend::AdmitOnce(bool& first) {
  // One call passes once: its later parts check only that the player is still there.
  if (std::exchange(first, false)) return Admit();
  RequireNetwork();
  Authenticate(Shared(), session_.token);
}

void LocalBackend::GetFriends(Parts<BackendFriend> parts) {
  Note("get_friends");
  ServeParts(std::move(parts), [this, first = true](std::vector<BackendFriend>& friends,
                                                    std::int64_t& after) mutable {
    AdmitOnce(first);
    const auto read = [&] {
      int rows = 0;
      // Everyone else with an account in the same title counts as a friend. Paging goes by the
      // last person read and not by an offset, so rows added meanwhile shift nothing.
      auto row = Shared().Query(
          "SELECT a.id, p.id, p.name FROM accounts a JOIN people p ON p.id = a.person "
          "WHERE a.title = ? AND a.id != ? AND a.person > ? ORDER BY a.person LIMIT ?",
          session_.title, session_.account, after, kPeoplePerPart);
      for (; row.Next(); ++rows) {
        // Moved on before the row is judged, so a person that cannot be read is passed over and
        // not met again.
        after = row.Int64(1);
        if (std::optional<Person> person = PersonIn(row, 1))
          friends.push_back({row.Text(0), {std::to_string(person->id), person->name}});
      }
      // A full page means that more may follow.
      return rows == kPeoplePerPart;
    };
    return SkippingTooBig(after, read, [this](std::int64_t last) { return NextAccountPerson(last); });
  });
}

// Finds the next person by key alone, without reading names or values.
std::optional<std::int64_t> LocalBackend::NextAccountPerson(std::int64_t last) const {
  return FirstKey(
      "SELECT person FROM accounts WHERE title = ? AND person > ? AND typeof(person) = 'integer' "
      "ORDER BY person LIMIT 1",
      session_.title, last);
}

// Ranks the accounts of the title that have the statistic, and with `always_with_player` the
// player's too. Both lambdas share `ranked`; the part that `ServeParts` passes in stays empty.
// `finish` may cut the sorted board: positions are set by then, so they count in the whole
// ranking.
void LocalBackend::ServeRanking(const std::string& statistic, bool always_with_player,
                                Answer<Leaderboard> answer, std::function<Leaderboard(Leaderboard)> finish) {
  // Gathered a part at a time in the order of the accounts' index, and put in order at the end.
  auto ranked = std::make_shared<std::vector<std::pair<std::int64_t, LeaderboardEntry>>>();
  Parts<LeaderboardEntry> gathered = [=](const Result<Leaderboard>& part, bool last) {
    if (!part) return answer({{part.error}, {}});
    if (!last) return;
    // Highest value first, then the lower person: 30 for person 7, 50 for person 9 and 30 for
    // person 4 give the order 9, 4, 7. The value is widened because the lowest `int` has no
    // negation in `int`.
    std::ranges::stable_sort(*ranked, [](const auto& one, const auto& other) {
      return std::pair(-std::int64_t{one.second.value}, one.first) <
             std::pair(-std::int64_t{other.second.value}, other.first);
    });
    Leaderboard board;
    for (auto& [person, entry] : *ranked) {
      entry.position = static_cast<int>(board.size());
      board.push_back(std::move(entry));
    }
    answer({{}, finish(std::move(board))});
  };
  ServeParts(std::move(gathered), [=, this, first = true](Leaderboard&, std::int64_t& after) mutable {
    AdmitOnce(first);
    // A person that is no whole number would be read as another, and the part after it never found.
    constexpr char kRanked[] =
        "FROM accounts LEFT JOIN statistics ON account = id AND name = ? "
        "WHERE title = ? AND person > ? AND typeof(person) = 'integer' AND (value IS NOT NULL OR (? AND id = "
        "?)) "
        "ORDER BY person LIMIT ?";
    const auto read = [&] {
      int rows = 0;
      // The statistic's name is tested in the join and not in WHERE, so an account without a value
      // survives as NULL, which becomes 0 for the player's own row.
      auto row = Shared().Query(
          fmt::format("SELECT id, display_name, coalesce(value, 0), person {}", kRanked), statistic,
          session_.title, after, always_with_player, session_.account, kPeoplePerPart);
      for (; row.Next(); ++rows) {
        after = row.Int64(3);
        ranked->push_back({after, {row.Text(0), CleanName(row.Text(1)), 0, row.Int(2)}});
      }
      return rows == kPeoplePerPart;
    };
    return SkippingTooBig(after, read, [this](std::int64_t last) { return NextAccountPerson(last); });
  });
}

void LocalBackend::GetFriendLeaderboard(const std::string& statistic, Answer<Leaderboard> answer) {
  Note("get_leaderboard", {{"statistic", statistic}});
  ServeRanking(statistic, false, std::move(answer), [](Leaderboard board) { return board; });
}

void LocalBackend::GetFriendLeaderboardAroundPlayer(const std::string& statistic, int count,
                                                    Answer<Leaderboard> answer) {
  Note("get_leaderboard_around_player", {{"statistic", statistic}, {"count", count}});
  ServeRanking(statistic, true, std::move(answer), [this, count](Leaderboard board) {
    int size = static_cast<int>(board.size());
    int rows = std::clamp(count, 0, size);
    int own = static_cast<int>(std::ranges::find(board, session_.account, &LeaderboardEntry::player_id) -
                               board.begin());
    // Centres the player and shifts the window at the ends: with 10 rows, a count of 5 and the
    // player at 8, 8 - 2 = 6 is cut to 5, which gives rows 5 to 9.
    auto first = board.begin() + std::clamp(own - rows / 2, 0, size - rows);
    return Leaderboard(first, first + rows);
  });
}

int LocalBackend::ChangeBalance(const std::string& currency, int amount, int sign) {
  Admit();
  if (amount < 0) throw Refusal("The amount is negative");
  engine::Transaction write(Shared());
  // Held in 64 bits, so that 2147483600 + 100 is seen to pass the `int` limit and refused, not
  // wrapped around. A missing row counts as 0.
  std::int64_t balance = sign * amount;
  if (auto row = Shared().Query("SELECT amount FROM balances WHERE account = ? AND currency = ?",
                                session_.account, currency);
      row.Next()) {
    balance += row.Int64(0);
  }
  // With 50 stored, taking 80 gives -30; the throw comes before the write, so the 50 stay.
  if (balance < 0) throw Refusal("Insufficient funds");
  if (balance > std::numeric_limits<int>::max()) throw Refusal("The balance would be too large");
  Shared().Run("INSERT OR REPLACE INTO balances(account, currency, amount) VALUES(?, ?, ?)", session_.account,
               currency, balance);
  write.Commit();
  return static_cast<int>(balance);
}

void LocalBackend::AddCurrency(const std::string& currency, int amount, Answer<int> answer) {
  Note("add_currency", {{"currency", currency}, {"amount", amount}});
  Serve(std::move(answer), [=, this] { return ChangeBalance(currency, amount, 1); });
}

void LocalBackend::SubtractCurrency(const std::string& currency, int amount, Answer<int> answer) {
  Note("subtract_currency", {{"currency", currency}, {"amount", amount}});
  Serve(std::move(answer), [=, this] { return ChangeBalance(currency, amount, -1); });
}

}  // namespace services::local
