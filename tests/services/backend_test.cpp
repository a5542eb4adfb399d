/*
 * Exercises the local backend through simulated phones that share one services folder, and so
 * share its accounts. The helpers turn calls with callbacks into plain results by running frames
 * until the answer has come. A test usually joins first, since the backend refuses calls made
 * without a login. The last tests go beyond one process and one launch: they fork writers onto the
 * same folder, and drop answers whose listener or launch has ended.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

#include "services/phone.h"

namespace services::local {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;

class LocalBackendTest : public ServicesTest {
 protected:
  // Two steps in a fixed order: the social login produces the token that the backend login then
  // sends.
  static Result<BackendLogin> Join(Phone& on, const std::string& name) {
    on.LogIn(name);
    return on.LogInToBackend();
  }

  static Status Save(Phone& on, UserData data) {
    return Await<Status>([&](auto done) { on->backend.UpdateUserData(data, std::move(done)); });
  }

  static Result<UserData> Load(Phone& on) {
    return Await<Result<UserData>>([&](auto answer) { on->backend.GetUserData(std::move(answer)); });
  }

  // An amount of 0 is accepted and changes nothing, so the tests also use this to read the
  // balance.
  static Result<int> Add(Phone& on, int amount) {
    return Await<Result<int>>(
        [&](auto answer) { on->backend.AddCurrency("FGC", amount, std::move(answer)); });
  }

  /// The rows around the player, as "position:name:value".
  std::vector<std::string> Around(const std::string& statistic) {
    std::vector<std::string> rows;
    auto board = Await<Result<Leaderboard>>([&](auto answer) {
      phone->backend.GetFriendLeaderboardAroundPlayer(statistic, 3, std::move(answer));
    });
    for (const LeaderboardEntry& row : *board) {
      rows.push_back(std::to_string(row.position) + ":" + row.display_name + ":" + std::to_string(row.value));
    }
    return rows;
  }
};

TEST_F(LocalBackendTest, AnAccountFollowsItsPlayerToAnotherPhoneAndNobodyElse) {
  Result<BackendLogin> first = Join(phone, "Ada");
  EXPECT_TRUE(first->newly_created);
  EXPECT_TRUE(Save(phone, {{"Gems", "5"}, {"it's", "1"}}));
  // An update merges: "Gems" is replaced, while "it's" from the first save stays. The apostrophe
  // checks that keys are stored literally.
  EXPECT_TRUE(Save(phone, {{"Gems", "4"}}));

  // Both phone folders lie directly below root, so both phones use root/shared and the second one
  // finds Ada's account.
  Phone other(root / "other");
  EXPECT_THAT(*Join(other, "Ada"), FieldsAre(first->player_id, false));
  EXPECT_THAT(*Load(other), ElementsAre(Pair("Gems", "4"), Pair("it's", "1")));
  EXPECT_TRUE(Join(other, "Bo")->newly_created);
  EXPECT_THAT(*Load(other), IsEmpty());

  auto friends = AwaitParts<BackendFriend>([&](auto parts) { other->backend.GetFriends(std::move(parts)); });
  EXPECT_THAT(*friends,
              ElementsAre(FieldsAre(first->player_id, FieldsAre(phone->social.Token().user_id, "Ada"))));
}

TEST_F(LocalBackendTest, OnlyALiveTokenReachesAnAccount) {
  auto log_in = [&](const std::string& token) {
    return Await<Result<BackendLogin>>([&](auto answer) { phone->backend.LogIn(token, std::move(answer)); });
  };
  phone.LogIn("Ada");
  // A social login alone opens no account; the backend wants a login of its own.
  EXPECT_FALSE(Load(phone));
  EXPECT_FALSE(log_in(""));
  EXPECT_FALSE(log_in(phone->social.Token().user_id));

  // A copy, because the next social login replaces the token that the service holds.
  std::string token = phone->social.Token().text;
  EXPECT_TRUE(log_in(token));
  phone.LogIn("Bo");
  // Changing the player ends the backend session as well. Without that, Bo's data would be written
  // to Ada's account.
  EXPECT_FALSE(Save(phone, {{"Gems", "0"}}));
  EXPECT_FALSE(log_in(token));
}

TEST_F(LocalBackendTest, RefusesMoreThanTenKeysAndStoresNoneOfThem) {
  Join(phone, "Ada");
  UserData data;
  // Makes the keys "0" to "10", eleven in all. Erasing one leaves ten, which is the largest update
  // accepted.
  for (int key = 0; key < 11; ++key) data[std::to_string(key)] = "1";
  EXPECT_FALSE(Save(phone, data));
  EXPECT_THAT(*Load(phone), IsEmpty());
  data.erase("0");
  EXPECT_TRUE(Save(phone, data));
}

TEST_F(LocalBackendTest, StatisticsKeepTheirHighestValue) {
  Join(phone, "Ada");
  for (int value : {5, 9, 7}) phone->backend.UpdateStatistic("Level", value);
  auto read = Await<Result<Statistics>>(
      [&](auto answer) { phone->backend.GetStatistics({"Level", "x"}, std::move(answer)); });
  // The 7 that came last does not lower the 9. "x" was never written, so it is left out instead of
  // being listed as 0.
  EXPECT_THAT(*read, ElementsAre(Pair("Level", 9)));
}

TEST_F(LocalBackendTest, ALeaderboardAlwaysHoldsThePlayer) {
  for (int score : {10, 40, 30, 20}) {
    Join(phone, "P" + std::to_string(score));
    phone->backend.UpdateStatistic("Level_1", score);
  }
  Join(phone, "Ada Byron");
  phone->backend.SetDisplayName("Ada");
  // Nobody has a value here, so the player stands alone with 0, under the name that replaced "Ada
  // Byron".
  EXPECT_THAT(Around("Level_2"), ElementsAre("0:Ada:0"));
  // Positions count from 0: 40, 30, 20, 10, then Ada with 0 at position 4. Ada is last, so the
  // three rows are the last three and not a shorter list.
  EXPECT_THAT(Around("Level_1"), ElementsAre("2:P20:20", "3:P10:10", "4:Ada:0"));
  auto whole = Await<Result<Leaderboard>>(
      [&](auto answer) { phone->backend.GetFriendLeaderboard("Level_1", std::move(answer)); });
  // The whole board lists the four stored scores; the row with 0 is added just for the query
  // around the player.
  EXPECT_EQ(whole->size(), 4u);

  phone->backend.UpdateStatistic("Level_1", 25);
  // With 25 the order is 40, 30, 25, 20, 10. Ada is at position 2, with one neighbour on each
  // side.
  EXPECT_THAT(Around("Level_1"), ElementsAre("1:P30:30", "2:Ada:25", "3:P20:20"));
  phone->backend.UpdateStatistic("Level_1", 50);
  // At the top there is nobody above, so the window takes two rows from below.
  EXPECT_THAT(Around("Level_1"), ElementsAre("0:Ada:50", "1:P40:40", "2:P30:30"));
}

TEST_F(LocalBackendTest, ABalanceNeitherSinksBelowZeroNorOverflows) {
  Join(phone, "Ada");
  auto subtract = [&](int amount) {
    return Await<Result<int>>(
        [&](auto answer) { phone->backend.SubtractCurrency("FGC", amount, std::move(answer)); });
  };
  EXPECT_EQ(*Add(phone, 20), 20);
  EXPECT_FALSE(subtract(21));
  EXPECT_FALSE(Add(phone, -1));
  // 20 plus the largest int would overflow. The refusal leaves 20 in place, as the subtraction to
  // 15 shows.
  EXPECT_FALSE(Add(phone, std::numeric_limits<int>::max()));
  EXPECT_EQ(*subtract(5), 15);
}

TEST_F(LocalBackendTest, AFailedCallChangesNothing) {
  Join(phone, "Ada");
  auto four_calls = [&](const std::vector<std::string>& condition) {
    phone.local.Configure(condition);
    std::string outcomes;
    for (int call = 0; call < 4; ++call) outcomes += Add(phone, 1) ? '+' : '-';
    return outcomes;
  };
  EXPECT_EQ(four_calls({"backend", "down"}), "----");
  // The flaky backend takes turns, beginning with a success, so the outcome of a test does not
  // depend on chance.
  EXPECT_EQ(four_calls({"backend", "flaky"}), "+-+-");
  EXPECT_EQ(four_calls({"backend", "up"}), "++++");
  EXPECT_EQ(four_calls({"network", "off"}), "----");
  phone.local.Configure({"network", "on"});
  // Two flaky calls and four normal ones succeeded: 2 + 4 = 6. A failed call that had still been
  // booked would make it more.
  EXPECT_EQ(*Add(phone, 0), 6);
}

TEST_F(LocalBackendTest, ProcessesThatShareAFolderLoseNoUpdate) {
  constexpr int kProcesses = 4;
  constexpr int kAdditions = 50;
  // Stopped before the fork, so that no child inherits running services from its parent.
  phone.local.Stop();
  std::vector<pid_t> children;
  for (int process = 0; process < kProcesses; ++process) {
    // fork gives the child 0, so the parent takes this branch and goes on to start the next
    // process.
    if (pid_t child = fork()) {
      children.push_back(child);
      continue;
    }
    Phone own(root / std::to_string(process));
    bool succeeded = static_cast<bool>(Join(own, "Ada"));
    // Add stands first in the condition, so a failed addition does not skip the ones after it.
    for (int addition = 0; addition < kAdditions; ++addition) succeeded = Add(own, 1) && succeeded;
    // Leaves without running destructors. The fixture's destructor would otherwise delete the
    // folder that the other processes are still using.
    _exit(succeeded ? 0 : 1);
  }
  for (pid_t child : children) {
    // Starts as a failure, so a waitpid that fills in nothing does not pass for success.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0);
  }
  phone.Relaunch();
  Join(phone, "Ada");
  EXPECT_EQ(*Add(phone, 0), kProcesses * kAdditions);
}

TEST_F(LocalBackendTest, NoAnswerReachesADestroyedListenerOrCrossesALaunch) {
  int answers = 0;
  auto count = [&](const Result<UserData>&) { ++answers; };
  {
    // Destroyed at the end of this block, before any frame has run, so the waiting answer finds
    // its listener gone.
    engine::Tracked listener;
    phone->backend.GetUserData({&listener, count});
  }
  RunFrames();
  phone->backend.GetUserData(count);
  // This second answer has no listener to lose; the relaunch itself has to discard it.
  phone.Relaunch();
  RunFrames();
  EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace services::local
