/*
 * Plays the online account through from the outside: a Player stands for one run of the game on
 * one phone, and the backend behind it is shared by the phones of a test. Progress is set up on
 * one phone, carried to the account by a login or a save, and then looked for on another phone or
 * in a later run. Preferences, services and managers are reached through globals that belong to
 * the run in progress, so inner blocks end one run before the next one reads or writes them.
 * Failing backends, a missing network and odd data are mixed in to see that nothing the player has
 * won gets lost.
 */
#include "drive/bot/bot.h"
#include "engine/storage/app_files.h"
#include "game/common/boost_type.h"
#include "game/common/save_repair.h"
#include "game/level/level_manager.h"
#include "game/online/account_data.h"
#include "game/online/account_manager.h"
#include "game/online/fb_login_deneme.h"
#include "game/online/network_manager.h"
#include "game/progress/levels_map.h"
#include "journeys/online/online_journey.h"

namespace glimtor {
namespace {

using namespace testing;
using Account = OnlineJourney;

TEST_F(Account, ProgressReachesAnEmptyPhone) {
  Join("Ada", 12);
  Player player(Phone("new"));
  player.Start();
  player.Press("Canvas/Login");
  SignIn(player, "Ada");
  EXPECT_FALSE(IsLoading());
  EXPECT_FALSE(player.Sees("Canvas/Login"));
  player.Press("PlayMain");
  ArriveOnMap(player);
  EXPECT_EQ(HighestLevelWon(), 12);
  EXPECT_EQ(Prefs().GetInt(MainStarsKey(12)), 3);
  // The 5 coins of a new player and the 20 + 5 that come with the account.
  EXPECT_EQ(player.Coins(), 5 + 20 + 5);
}

// The totals keep the larger value; the account's stars stand in for the phone's, fewer or more.
TEST_F(Account, MergeKeepsTheLargerTotalsAndTakesTheAccountsStars) {
  {
    Player first(Phone("first"));
    first.HasWonLevels(12);
    // The two phones differ in both directions: level 3 has fewer stars on the account than on the
    // second phone, and level 4 has more. The account's number is expected for both.
    Prefs().SetInt(MainStarsKey(3), 1);
    Prefs().SetInt(key::kGems, 100);
    ConnectOnMap(first, "Ada");
  }
  {
    Player second(Phone("second"));
    second.HasWonLevels(7);
    Prefs().SetInt(MainStarsKey(4), 1);
    ConnectOnMap(second, "Ada");
    ArriveOnMap(second);
    EXPECT_EQ(HighestLevelWon(), 12);
    EXPECT_EQ(Prefs().GetInt(MainStarsKey(3)), 1);
    EXPECT_EQ(Prefs().GetInt(MainStarsKey(4)), 3);
    // The first phone's 100 and the 25 that connecting brought there. The second phone takes this
    // larger total and gets no gift of its own on top.
    EXPECT_EQ(second.Coins(), 125);
  }
  const std::string log = *AppFiles(Phone("second").data).Read("glimtor.log", kAnyTestFile);
  EXPECT_THAT(log, HasSubstr("AccountManager.OnSuccessfulLogin(), levelIndex = 3, starCount = 1"));
}

// Stars won on a phone that has been one with the account, while the account cannot hear of them by a failing
// backend or a logout, are not taken back by its older stars at the next login, and reach it with the save
// after that. A phone that was never logged in takes the account's stars, fewer or more.
TEST_F(Account, StarsWonWhileTheAccountCannotHearOfThemOutlastTheNextLogin) {
  enum Road { kBackendDown, kLoggedOut, kNeverLoggedIn };
  for (const Road road : {kBackendDown, kLoggedOut, kNeverLoggedIn}) {
    SCOPED_TRACE(road);
    // In all three cases the phone has won three stars by the second run, while the account holds
    // one. The account's one star wins only where the phone was never logged in.
    const int expected = road == kNeverLoggedIn ? 1 : 3;
    // A folder for each road, so that no account is carried over. Inside it the phones have
    // separate data but the same services, and so meet at one backend.
    ScratchFolder folder;
    const DriverOptions phone{.data = folder.Path() + "/phone", .services = folder.Path() + "/services"};
    if (road == kNeverLoggedIn) {
      // This road needs an account that holds one star before the phone under test is ever
      // connected, so another phone makes it.
      Player maker({.data = folder.Path() + "/maker", .services = phone.services});
      maker.HasWonLevels(12);
      Prefs().SetInt(MainStarsKey(3), 1);
      ConnectOnMap(maker, "Ada");
    }
    {
      Player ada(phone);
      ada.HasWonLevels(12);
      Prefs().SetInt(MainStarsKey(3), 1);
      if (road == kNeverLoggedIn) {
        ada.Start("map");
      } else {
        ConnectOnMap(ada, "Ada");
      }
      ArriveOnMap(ada);
      if (road == kLoggedOut) {
        ada.Press("Canvas/Settings");
        ada.Press("LogOutButton");
        ada.Press("MenuSettings/Image/Close");
      } else if (road == kBackendDown) {
        // The backend goes down after the login, so the account already holds the single star and
        // misses the better result.
        ada.Service({"backend", "down"});
      }
      LevelsMap::OnLevelSelected(3);
      ada.Press("MenuPlay/Image/Next");
      ada.AwaitScene("game");
      ASSERT_TRUE(bot::PlayLevel(ada).won);
      ada.Until("MenuComplete/Image/Next", 60);
      ASSERT_EQ(Prefs().GetInt(MainStarsKey(3)), 3);
      // Leaves time for a save to be tried, and to fail where it cannot get through, before the
      // run ends.
      ada.Wait(5);
      ada.Quit();
    }
    {
      Player ada(phone);
      ada.Start();
      // After the backend's failure the login is still stored and needs no hand; on the other
      // roads the player has to sign in.
      if (road != kBackendDown) {
        ada.Press("Canvas/Login");
        SignIn(ada, "Ada");
      }
      ada.Press("PlayMain");
      ArriveOnMap(ada);
      EXPECT_EQ(Prefs().GetInt(MainStarsKey(3)), expected);
      ada.Away(1);  // Going to the background saves.
      ada.Wait(2);
    }
    Player other({.data = folder.Path() + "/other", .services = phone.services});
    other.HasWonLevels(7);
    // Two stars are neither of the expected values, so the number read below must have come from
    // the account.
    Prefs().SetInt(MainStarsKey(3), 2);
    ConnectOnMap(other, "Ada");
    EXPECT_EQ(Prefs().GetInt(MainStarsKey(3)), expected);
  }
}

TEST_F(Account, NonsenseFromTheAccountIsSkipped) {
  Player player;
  player.HasWonLevels(7);
  Prefs().SetInt(MainStarsKey(1), 1);
  // A negative sum, a level far beyond the last, a word for a number and four stars where three
  // are the most: each is to be skipped and the phone's own value kept.
  MergeAccountData(
      {{"Gems", "-4"}, {"lastOpenedLevel", "99999"}, {"remove_ads", "x"}, {MainStarsKey(1), "4"}});
  TakeBoosterData({{"Boost_99", "3"}, {"Boost_-1", "3"}});
  EXPECT_EQ(player.Coins(), 5);
  EXPECT_EQ(HighestLevelWon(), 7);
  EXPECT_EQ(Prefs().GetInt(MainStarsKey(1)), 1);
  // An entry needs a key and an underscore: "broken" has no underscore, "_b" has no key, and the
  // empty one has neither.
  EXPECT_THAT(ParseLocalRequests("1_a,broken,_b,,2_c"), ElementsAre(Pair("1", "a"), Pair("2", "c")));
}

TEST_F(Account, BoosterStocksFromTheAccountAreTakenWholeAndKeptAtLaunch) {
  Player player(Phone("Ada"));
  player.HasWonLevels(12);
  ConnectOnMap(player, "Ada");
  ArriveOnMap(player);
  // A large stock, the largest 32-bit number and a negative one. The first is taken as it is, the
  // second stops at kLargestCount, and the third leaves the phone's own 2 in place.
  services::Backend().UpdateUserData({{"Boost_0", "1500"}, {"Boost_1", "2147483647"}, {"Boost_2", "-3"}});
  Prefs().SetInt(NameOf(BoostType::FireBallBoost), 2);
  player.Wait(1);
  player.Relaunch("map");
  ArriveOnMap(player);
  EXPECT_EQ(Prefs().GetInt(NameOf(BoostType::FiveBallsBoost)), 1500);
  EXPECT_EQ(Prefs().GetInt(NameOf(BoostType::ColorBallBoost)), kLargestCount);
  EXPECT_EQ(Prefs().GetInt(NameOf(BoostType::FireBallBoost)), 2);

  // A second launch shows that a stock this large is also kept when it is read back.
  player.Relaunch("map");
  EXPECT_EQ(Prefs().GetInt(NameOf(BoostType::FiveBallsBoost)), 1500);
}

// The account's coins are merged however many they are; only what would overflow the counter stops short.
TEST_F(Account, CoinsFromTheAccountAreMergedBeyondAMillion) {
  Player player;
  player.HasWonLevels(40);
  player.Start("map");
  // The cases build on one another, as the player is the same throughout: the last one shows that
  // -5 does not touch the coins left by the case before.
  for (const auto& [account, merged] : {std::pair{"2000000", 2'000'000},
                                        {"1999999999", kLargestCount},
                                        {"99999999999", kLargestCount},
                                        {"-5", kLargestCount}}) {
    MergeAccountData({{"Gems", account}});
    EXPECT_EQ(player.Coins(), merged) << account;
  }
}

TEST_F(Account, GiftIsGivenOnceAndLogoutBringsTheButtonBack) {
  Player player;
  player.HasWonLevels(12);
  ConnectOnMap(player, "Ada");
  EXPECT_TRUE(player.Sees("ConnectSuccess"));
  EXPECT_TRUE(player.Sees("Canvas1/Avatar"));
  EXPECT_FALSE(player.Sees("FacebookLogin"));
  ArriveOnMap(player);
  // Taken after the first gift, so that a second one at the next login would show as a difference.
  const int coins = player.Coins();
  player.Press("Canvas/Settings");
  EXPECT_TRUE(LevelManager::OnMapFriend.HasListeners());
  player.Press("LogOutButton");
  EXPECT_TRUE(player.Sees("FacebookLogin"));
  EXPECT_TRUE(player.Sees("Canvas1/Rooster"));
  // The managers of the backend's statistics and friends listen no more until a scene starts a new set.
  EXPECT_FALSE(LevelManager::OnMapFriend.HasListeners());
  player.Press("LoginButton");
  SignIn(player, "Ada");
  ArriveOnMap(player);
  EXPECT_TRUE(LevelManager::OnMapFriend.HasListeners());
  EXPECT_EQ(player.Coins(), coins);
}

// The map's Facebook buttons stay hidden until its level manager has started, and the scene can ask for a
// login on the next frame.
TEST_F(Account, MapsFacebookButtonsWaitForTheLevelManagerAndTheSceneCanAskForALogin) {
  Player player;
  player.HasWonLevels(12);
  player.Start("map");
  ArriveOnMap(player);
  player.Press("FacebookLogin");
  player.Until("ConnectNowPopup/Image/FaceBook");
  // The switch has to reach a popup that is already open, not just the next one.
  LevelManager::THIS->FacebookEnable = false;
  player.Wait(0.1);
  EXPECT_FALSE(player.Sees("ConnectNowPopup/Image/FaceBook"));
  EXPECT_FALSE(player.Sees("System/Login/Name"));
  // The flag is a request: it is taken back when it is seen, and the login opens. Left standing,
  // it would ask again.
  FBLoginDeneme::THIS->LoginEnable = true;
  player.Wait(0.1);
  EXPECT_FALSE(FBLoginDeneme::THIS->LoginEnable);
  EXPECT_TRUE(player.Sees("System/Login/Name"));
}

TEST_F(Account, EveryLoginLetsThePlayerGoOnWithNothingLost) {
  for (const char* backend : {"up", "flaky", "down"}) {
    for (const bool onMap : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", backend, onMap));
      Player player;
      player.HasWonLevels(12);
      player.Service({"backend", backend});
      if (onMap) {
        ConnectOnMap(player, "Ada");
        // The connection worked; what the backend did with it the player learns by what it brings.
        EXPECT_FALSE(player.Sees("FacebookFailed"));
      } else {
        player.Start();
        player.Press("Canvas/Login");
        SignIn(player, "Ada");
        player.Press("PlayMain");
      }
      ArriveOnMap(player);
      EXPECT_FALSE(IsLoading());
      EXPECT_EQ(HighestLevelWon(), 12);
      // Whether the gift arrives depends on the backend, so just the 5 coins owned before are
      // certain.
      EXPECT_GE(player.Coins(), 5);
    }
  }
}

TEST_F(Account, WithoutANetworkOrAfterCancellingThePlayerStaysLoggedOut) {
  Player player;
  player.HasWonLevels(12);
  player.Service({"network", "off"});
  player.Start("map");
  ArriveOnMap(player);
  player.Press("FacebookLogin");
  player.Press("ConnectNowPopup/Image/FaceBook");
  player.Until("FacebookFailed");
  player.Service({"network", "on"});
  // The popup that reports the failure offers another try, which works now and is cancelled by the
  // player this time.
  player.Press("FacebookFailed/Image/FaceBook");
  player.Press("System/Login/Cancel");
  player.Until("FacebookFailed");
  EXPECT_FALSE(services::Social().IsLoggedIn());
  EXPECT_EQ(player.Coins(), 5);
  // Time must run at its normal pace again after the popups, or the map would stand still.
  EXPECT_EQ(Clock().TimeScale(), 1);
}

TEST_F(Account, ANameThatIsNoTextCannotBeConfirmed) {
  Player player;
  player.HasWonLevels(12);
  player.Start("map");
  ArriveOnMap(player);
  player.Press("FacebookLogin");
  player.Press("ConnectNowPopup/Image/FaceBook");
  player.Press("System/Login/Name");
  // Blanks, characters of no width, a mark that turns the writing direction, and a UTF-8 letter
  // that breaks off after its first byte.
  for (const std::string name : {"   ", "\u200B\u2060", "Ada\u202E", "Zo\xC3"}) {
    player.Type(name);
    EXPECT_FALSE(CanPress("System/Login/Confirm")) << testing::PrintToString(name);
    // Ten backspaces are more than the longest of these names needs, so the next one starts in an
    // empty field.
    player.Type(std::string(10, '\b'));
  }
  player.Type("Ada");
  player.Press("System/Login/Confirm");
  player.Wait(2);
  EXPECT_TRUE(services::Social().IsLoggedIn());
}

TEST_F(Account, SaveOutlastsAFlakyBackendAndSavesOnceMoreForManyRequests) {
  Join("Ada", 25);
  {
    Player player(Phone("Ada"));
    ComeBack(player);
    // Throws away what was sent on the way here, so that the count below covers the four saves
    // alone.
    player.TakeEvents();
    for (int i = 0; i < 4; ++i) AccountManager::instance->Save();
    player.Wait(3);
    // Two saves of three requests each: the first call starts one, and the three that come while
    // it is under way are answered together by one more.
    EXPECT_THAT(Sent(player, "update_user_data"), SizeIs(2 * 3));
    player.HasWonLevels(33);
    player.Service({"backend", "flaky"});
    AccountManager::instance->Save();
    player.Wait(4);
    // The four seconds before this are all the time that the save has to get through the flaky
    // backend.
    player.Kill();
  }
  Player other(Phone("other"));
  other.HasWonLevels(7);
  ConnectOnMap(other, "Ada");
  EXPECT_EQ(HighestLevelWon(), 33);
  EXPECT_EQ(Prefs().GetInt(MainStarsKey(33)), 3);
}

TEST_F(Account, AStoredLoginLogsInOnceARunWhicheverRoadLeadsToTheMap) {
  Join("Ada", 9);
  Join("Bo", 12);
  for (const bool byTheExitVideo : {false, true}) {
    SCOPED_TRACE(byTheExitVideo);
    {
      Player bo(Phone("Bo"));
      bo.Start();
      bo.Wait(2);
      // Events from the start screen are dropped, so the count of logins covers the road to the
      // map and the second loading of it.
      bo.TakeEvents();
      if (byTheExitVideo) {
        bo.Escape();
        bo.Press("Exit/Image/Reward");
        bo.Wait(5.5);
        bo.Press("System/Ad/Close");
      } else {
        bo.Press("PlayMain");
      }
      ArriveOnMap(bo);
      // Loading the map again in the same run must not log in a second time.
      LoadScene("map");
      ArriveOnMap(bo);
      EXPECT_THAT(*FBLoginDeneme::Friends, SizeIs(2));
      int logins = 0;
      for (const auto& event : bo.TakeEvents()) logins += event.service == "backend" && event.name == "login";
      EXPECT_EQ(logins, 1);

      // The account lives on through both rounds, so the second saves 71 instead of 70; a total
      // left over from the first would not be enough.
      Prefs().SetInt(key::kGems, 70 + byTheExitVideo);
      bo.Away(1);  // Going to the background saves.
      bo.Wait(2);
      bo.Quit();
      const std::string log = *AppFiles(Phone("Bo").data).Read("glimtor.log", kAnyTestFile);
      EXPECT_EQ(log.find("Not logged in"), std::string::npos);
    }
    Player other(Phone(byTheExitVideo ? "third" : "second"));
    ConnectOnMap(other, "Bo");
    // At least, not exactly, because connecting a phone may add coins.
    EXPECT_GE(other.Coins(), 70 + byTheExitVideo);
  }
}

TEST_F(Account, AStoredLoginThatFailedIsTriedAgainWhenTheBackendAnswers) {
  Join("Bo", 12);
  {
    Player bo(Phone("Bo"));
    bo.Service({"backend", "down"});
    bo.Start("map");
    ArriveOnMap(bo);
    // Loading the map again while the backend is down must neither log in nor spoil the later try.
    LoadScene("map");
    ArriveOnMap(bo);
    EXPECT_FALSE(NetworkManager::IsLoggedIn());
    bo.Service({"backend", "up"});
    // Nobody presses anything here: the game has to try again by itself, and the long limit leaves
    // it time for that.
    bo.Await("the login", NetworkManager::IsLoggedIn, 60);
    bo.Await("the merge", AccountManager::IsDataMigrated);
    Prefs().SetInt(key::kGems, 77);
    bo.Away(1);  // Going to the background saves, now that phone and account are one again.
    bo.Wait(2);
    bo.Quit();
    const std::string log = *AppFiles(Phone("Bo").data).Read("glimtor.log", kAnyTestFile);
    EXPECT_EQ(log.find("Not logged in"), std::string::npos);
  }
  Player other(Phone("other"));
  ConnectOnMap(other, "Bo");
  EXPECT_GE(other.Coins(), 77);
}

TEST_F(Account, TokenIsNeverLogged) {
  Player player(Phone("Ada"));
  player.HasWonLevels(12);
  ConnectOnMap(player, "Ada");
  const std::string token = services::Social().Token().text;
  // An empty token would be found in any log, and the last check would then say nothing about a
  // real one.
  ASSERT_THAT(token, Not(IsEmpty()));
  player.Quit();
  const std::string log = *AppFiles(Phone("Ada").data).Read("glimtor.log", kAnyTestFile);
  // Shows that the log does cover the login, so that the missing token means something.
  EXPECT_THAT(log, HasSubstr("BeginLogin"));
  EXPECT_THAT(log, Not(HasSubstr(token)));
}

TEST_F(Account, StartScreenSharesTheLevelLastChosen) {
  Join("Ada", 12);
  Player player(Phone("Ada"));
  player.Start();
  player.Wait(1);
  // Differs from the 12 levels won, so the shared text shows which of the two numbers it was made
  // from.
  Prefs().SetInt(key::kOpenLevel, 7);
  player.Press("ShareLink");
  player.Until("System/Share");
  EXPECT_THAT(Sent(player, "share_link"), ElementsAre(HasSubstr("I am at level 7 on Kelvarin")));
}

TEST_F(Account, LateStageFollowsTheHighestLevel) {
  Player player;
  // Stage 1 holds the twenty levels from 1262 to 1281, and 1282 opens stage 2. At that pace level
  // 5000 would be at stage (5000 - 1262) / 20 + 1 = 187, so the 38 expected there shows that the
  // count stops.
  for (const auto [level, stage] : {std::pair{1261, 0}, {1262, 1}, {1281, 1}, {1282, 2}, {5000, 38}}) {
    Prefs().SetInt(key::kLastOpenedLevel, level);
    FBLoginDeneme::stageCheck();
    EXPECT_EQ(Prefs().GetInt("UnlockStage43"), stage) << level;
  }
}

}  // namespace
}  // namespace glimtor
