/*
 * Takes the reward game from its opening on the main map through its ten levels to the gift, and
 * through the ways it can end early: time running out, a lost level, quitting a level or the app.
 * Entrant writes a game under way into the save before the app starts, and the tests then read the
 * cycle number, the levels won and the holdings to see what was kept, cleared or paid. Most of
 * this hangs on the cycle number, which tells both which game it is and whether it is open.
 */
#include "drive/bot/bot.h"
#include "game/common/reward_game_levels.h"
#include "journeys/flyin/holdings.h"
#include "support/in_level.h"

namespace glimtor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

constexpr int kHour = 3600;
// The longest wait for the button that comes once a level has ended, not a fixed delay.
constexpr double kEndingSeconds = 40;

// Odd while a game is open and even while none is: game n runs as 2n - 1 and closes as 2n, so game
// 9 is 17 while it runs and 18 once it is claimed.
int Cycle() { return Prefs().GetInt(key::kRewardGameNumber); }
int LevelsWon() { return Prefs().GetInt(key::kLastOpenedLevelRewarded); }

// Stars left on a single level count as progress even if the number of levels won is back at 0, so
// a game has started over only when both are cleared.
bool HasProgress() {
  for (int level = 1; level <= kLevelsPerRewardGame; ++level) {
    if (Prefs().GetInt(RewardStarsKey(level)) != 0) return true;
  }
  return LevelsWon() != 0;
}

/// Is some way into an open reward game, and has not launched the app yet.
class Entrant : public Player {
 public:
  // Runs before the app is started, so the first scene already finds the game open. A test that
  // needs another state overwrites single keys after this and before its own Start.
  Entrant(int game, int won, int mainLevels = 45) {
    HasWonLevels(mainLevels);
    Prefs().SetInt(key::kRewardGameNumber, 2 * game - 1);
    Prefs().SetInt(key::kLastOpenedLevelRewarded, won);
    for (int level = 1; level <= won; ++level) Prefs().SetInt(RewardStarsKey(level), 2);
  }

  // The popups of the map come with a delay, so the wait goes first. A popup that PressCloseButton
  // cannot close ends the loop.
  void ClosePopups() {
    Wait(4.5);
    while (IsAnyPopupOpen() && PressCloseButton(FrontPopup())) Wait(0.5);
  }

  // Starts from the main map with its popups out of the way and a game open, since the button on
  // the map is there only then.
  void GoToRewardMap() {
    Press("Canvas/RewardGame");
    Press("RewardPopup/Image/Play");
    AwaitScene(scene::kRewardMap);
  }

  void PlayOfferedLevel() {
    Press("MenuPlay/Image/Next");
    AwaitScene(scene::kGame);
    bot::AwaitTurn(*this);
  }
};

// Its hint on the map counts as seen once it shows, and stays until the player opens the game.
TEST(RewardGame, ItsHintStaysUntilTheGameIsOpened) {
  Player player;
  player.HasWonLevels(kRewardGameLevels.front());
  player.Start("map");
  player.Until("MenuPlay/Image/Next");
  // Puts the offered level away without playing it, and the arrow shows after that.
  player.Escape();
  player.Until("RewardGame/ArrowPosition");
  EXPECT_EQ(Prefs().GetInt(key::kRewardGameWarning), 1);
  player.Wait(30);
  EXPECT_TRUE(player.Sees("RewardGame/ArrowPosition"));
  player.Press("Canvas/RewardGame");
  EXPECT_FALSE(player.Sees("RewardGame/ArrowPosition"));
}

// Its arrow on the map counts as seen as soon as it shows, so that a kill does not bring it back.
TEST(RewardGame, ItsArrowIsSeenAsSoonAsItShows) {
  Player player;
  player.HasWonLevels(kRewardGameLevels.front());
  player.Start("map");
  player.Until("RewardGame/ArrowPosition");
  EXPECT_EQ(Prefs().GetInt(key::kRewardGameWarning), 1);
  player.Kill();
  player.Start("map");
  player.Wait(10);
  EXPECT_FALSE(player.Sees("RewardGame/ArrowPosition"));
}

TEST(RewardGame, RunsFromItsOpeningThroughTenLevelsToItsGift) {
  Entrant player(1, 0, 40);
  // Takes back the open game that Entrant has written, so that the map has to open game 1 by
  // itself and start its time.
  Prefs().SetInt(key::kRewardGameNumber, 0);
  // The ten levels have to be playable without a life.
  Prefs().SetInt(key::kLifes, 0);
  for (int level = 1; level <= kLevelsPerRewardGame; ++level) {
    // Each level gets its own number of shots, two more than its number, so the moves shown later
    // prove which level was loaded: 3 for the first, 12 for the tenth.
    player.Overlay(fmt::format("RewardLevels_1/{}", level),
                   InLevel::LevelText({"3 3 3 3 3 3 3 3 3 3 3"}, {.shots = level + 2, .stars = "1/2/3"}));
  }
  player.Service({"ads", "empty"});
  player.Start(scene::kMap);
  player.Wait(0.5);
  // The prefix leaves room for ten seconds, from 71:59:50 to 71:59:59, so the frames spent on
  // starting do not matter.
  EXPECT_THAT(player.Reads("RewardGame/time/Timer"), StartsWith("71:59:5"));
  player.ClosePopups();
  player.GoToRewardMap();
  EXPECT_EQ(player.Reads("GameName/Text"), "Game 1");
  EXPECT_THAT(player.TakeEventNames(), Contains(testing::EndsWith("/Total_Stars")));

  for (int level = 1; level <= kLevelsPerRewardGame; ++level) {
    player.PlayOfferedLevel();
    ASSERT_EQ(player.Reads("CanvasMoves/Moves"), std::to_string(level + 2));
    ASSERT_TRUE(bot::PlayLevel(player).won);
    player.Press("RewardMenuComplete/Image/Next", kEndingSeconds);
    player.AwaitScene(scene::kRewardMap);
    ASSERT_EQ(LevelsWon(), level);
  }

  player.Wait(5);
  EXPECT_THAT(ShownPopups(), ElementsAre("RewardMenuGift"));
  player.Press("RewardMenuGift/Image/Claim");
  player.AwaitScene(scene::kMap);
  EXPECT_EQ(Holdings().unlimitedSeconds, 24 * kHour);
  EXPECT_EQ(Cycle(), 2);
  // The ten wins count for the reward game alone and leave the progress on the main map as it was.
  EXPECT_EQ(HighestLevelWon(), 40);
  EXPECT_FALSE(HasProgress() || InRewardGame() || player.Sees("Canvas/RewardGame"));
}

TEST(RewardGame, PaysWhatItShowsOnceEvenWhenKilledInTheFlyIn) {
  struct Case {
    int game;
    std::vector<std::pair<std::string, std::string>> shown;
    Goods paid;
  };
  const Case kCases[]{
      {2,
       {{"Gift1/Life", "12 hrs"}, {"Gift2/FireBall", "x1"}},
       {.unlimitedSeconds = 12 * kHour, .fireBalls = 1}},
      {9, {{"Gift1/Life", "10 hrs"}}, {.unlimitedSeconds = 10 * kHour}},
      {15,
       {{"Gift1/Life", "8 hrs"}, {"Gift2/ColorBall", "x3"}},
       {.unlimitedSeconds = 8 * kHour, .colorBalls = 3}},
      {16, {{"Gift1/ColorBall", "x2"}, {"Gift2/FireBall", "x3"}}, {.colorBalls = 2, .fireBalls = 3}}};
  for (const auto& [game, shown, paid] : kCases) {
    SCOPED_TRACE(game);
    // With the ten levels won already, the reward map opens the gift by itself.
    Entrant player(game, kLevelsPerRewardGame);
    // The holdings are compared as a whole and no case here pays coins, so the starting coins have
    // to go.
    Prefs().SetInt(key::kGems, 0);
    player.Start(scene::kRewardMap);
    player.Wait(1);
    for (const auto& [icon, amount] : shown) EXPECT_EQ(player.Reads(icon + "/Text"), amount);
    // The gift has two places, and one without a reward shows as empty: one such place for game 9,
    // none for the other three.
    EXPECT_EQ(ShownMatches("Gift2/Empty").size(), 2 - shown.size());
    // The second press falls into the payout that the first has started, and must not pay again.
    player.Press("RewardMenuGift/Image/Claim");
    player.Press("RewardMenuGift/Image/Claim");
    player.Wait(2.5);
    // The kill comes while the rewards are still flying in. The next start must leave the player
    // with the full amount, once, and the game closed.
    player.Kill();
    player.Start(scene::kMap);
    EXPECT_EQ(Holdings(), paid);
    EXPECT_EQ(Cycle(), 2 * game);
    EXPECT_FALSE(HasProgress());
  }
}

TEST(RewardGame, ItsMapsNameGivesWayToThePopupsThatReachIt) {
  Entrant player(16, 3);
  player.Start(scene::kMap);
  player.ClosePopups();
  player.GoToRewardMap();
  // The node is kept so that the same object can be asked for its opacity both under the popup and
  // after it.
  const Node name = Resolve("GameName");
  player.Until("MenuPlay");
  player.Wait(0.5);
  EXPECT_EQ(name->Opacity(), 0);
  player.Press("MenuPlay/Image/Close");
  player.Wait(0.5);
  EXPECT_EQ(name->Opacity(), 1);
  EXPECT_EQ(player.Reads("GameName/Text"), "Game 16");
}

TEST(RewardGame, AClaimWithNoGameOpenPaysNothingAndOpensNone) {
  Entrant player(1, kLevelsPerRewardGame);
  // Overrides the open game with an even number: the ten wins are still in the save, so the gift
  // shows, but no game is open that it could belong to. The claim must then leave the number at 2
  // and not move on to 3.
  Prefs().SetInt(key::kRewardGameNumber, 2);
  player.Start(scene::kRewardMap);
  const Goods before = Holdings();
  player.Press("RewardMenuGift/Image/Claim");
  player.AwaitScene(scene::kMap);
  EXPECT_EQ(Cycle(), 2);
  EXPECT_EQ(Holdings(), before);
}

TEST(RewardGame, RunsOutOnTheMainMapAndTheLastTwoStartOver) {
  // Games 1 and 14 close, going from 1 to 2 and from 27 to 28. Games 15 and 16 keep their numbers
  // 29 and 31: they stay open, lose their progress and get the full time again.
  for (const auto& [game, cycleAfter] : {std::pair{1, 2}, {14, 28}, {15, 29}, {16, 31}}) {
    SCOPED_TRACE(game);
    Entrant player(game, 4);
    player.Start(scene::kMap);
    player.ClosePopups();
    player.Press("Canvas/RewardGame");
    // One minute short of the end, the popup and the four wins must still be there; the minute
    // added below takes the game over its limit.
    player.Away(kRewardGameSeconds - 60);
    player.Wait(1);
    ASSERT_TRUE(player.Sees("Canvas/RewardPopup") && LevelsWon() == 4);

    player.Away(60);
    player.Wait(0.2);
    EXPECT_EQ(Cycle(), cycleAfter);
    EXPECT_FALSE(HasProgress() || player.Sees("Canvas/RewardPopup"));
    ASSERT_EQ(player.Sees("Canvas/RewardGame"), cycleAfter % 2 == 1);
    if (cycleAfter % 2 == 1) EXPECT_THAT(player.Reads("RewardGame/time/Timer"), StartsWith("71:59:5"));
  }
}

TEST(RewardGame, ItsSecondsRunOnTheRewardMapButItEndsOnlyOnTheMainMap) {
  Entrant player(1, 4);
  player.Start(scene::kMap);
  player.ClosePopups();
  player.GoToRewardMap();
  // The time has run out by now, yet on the reward map the game stays open with its wins. The way
  // back to the main map closes it.
  player.Away(kRewardGameSeconds + kHour);
  player.Press("MenuPlay/Image/Close");
  EXPECT_EQ(Cycle(), 1);
  EXPECT_EQ(LevelsWon(), 4);

  player.Press("Canvas/Back");
  player.AwaitScene(scene::kMap);
  EXPECT_EQ(Cycle(), 2);
  EXPECT_FALSE(HasProgress());
}

TEST(RewardGame, OneThatRanOutMakesWayForTheNextAtItsLevel) {
  Entrant player(1, 4);
  player.Start(scene::kMap);
  player.Wait(0.5);
  player.Quit();
  player.Away(kRewardGameSeconds + kHour);
  player.Start();
  // Raised after game 1 has run out and before the map is loaded, so one visit to the map has to
  // close the old game and open the next: from 1 to 2 to 3.
  player.HasWonLevels(140);
  LoadScene(scene::kMap);
  player.AwaitScene(scene::kMap);
  player.Wait(1);
  EXPECT_EQ(Cycle(), 3);
  EXPECT_FALSE(HasProgress());
  EXPECT_THAT(player.Reads("RewardGame/time/Timer"), StartsWith("71:59:5"));
}

// The back key puts a popup of the reward map away as it stands, with nothing opened after it.
TEST(RewardGame, TheBackKeyPutsItsMapsPopupsAway) {
  {
    Entrant player(1, 10);
    player.Start(scene::kRewardMap);
    player.Until("RewardMenuGift/Image/Claim");
    player.Escape();
    player.Wait(1);
    EXPECT_THAT(ShownPopups(), ElementsAre()) << "the gift";
    // Putting the gift away is not a claim, so the game stays open.
    EXPECT_EQ(Cycle(), 1);
  }
  Entrant player(1, 4);
  Prefs().SetInt(key::kLifes, 2);
  player.Start(scene::kRewardMap);
  player.Until("Canvas/MenuPlay");
  player.Escape();
  player.Press("Canvas/Lifes/AddLife");
  player.Press("LiveShop/Image/FreeCoins");
  player.Until("LiveReward");
  player.Escape();
  player.Wait(1);
  EXPECT_THAT(ShownPopups(), ElementsAre()) << "the free coins";
}

TEST(RewardGame, LeavingItsMapKeepsTheProgressButQuittingTheAppDoesNot) {
  Entrant player(1, 4);
  player.Start(scene::kRewardMap);
  player.Until("Canvas/MenuPlay");
  player.Escape();
  player.Press("Canvas/Settings");
  player.Press("MenuSettings/Image/Quit");
  player.AwaitScene(scene::kMap);
  EXPECT_FALSE(InRewardGame());
  EXPECT_EQ(LevelsWon(), 4);

  player.ClosePopups();
  player.GoToRewardMap();
  // The app is left from the reward map this time. The four wins go but the number stays 1, so the
  // same game is still open and begins again at its first level.
  player.Relaunch(scene::kMap);
  EXPECT_FALSE(HasProgress());
  EXPECT_EQ(Cycle(), 1);
}

TEST(RewardGame, QuittingOneOfItsLevelsStartsItOverFromTheFirst) {
  Entrant player(1, 2);
  player.Start(scene::kRewardMap);
  player.PlayOfferedLevel();
  player.Press("Canvas/Settings");
  player.Press("MenuSettings/Image/Quit");
  player.Until("Canvas/RewardQuit");
  // A level of the reward game asks with a popup of its own, not the one for the main levels.
  EXPECT_FALSE(player.Sees("Canvas/Quit"));
  player.Press("RewardQuit/Image/Exit");
  player.AwaitScene(scene::kRewardMap);
  EXPECT_FALSE(HasProgress());
  EXPECT_TRUE(InRewardGame());
}

TEST(RewardGame, ALostLevelCostsNoLifeAndLeadsBackToTheFirst) {
  Entrant player(1, 2);
  // Two levels are won, so the third is the one offered. It is replaced by a field with a single
  // shot, and one shot that does not clear it loses the level.
  player.Overlay("RewardLevels_1/3",
                 InLevel::LevelText({"3 1 1 1 1 1 1 1 1 1 1"}, {.launcher = BallColor::red, .shots = 1}));
  player.Service({"ads", "empty"});
  player.Start(scene::kRewardMap);
  player.PlayOfferedLevel();
  player.Shoot(AimPoint(90));
  player.Press("MenuPreGameOver/Image/Close", kEndingSeconds);
  player.Until("RewardMenuGameOver");
  EXPECT_EQ(player.Reads("failed/levelText"), "3");
  player.Press("RewardMenuGameOver/Image/TryAgain");
  player.AwaitScene(scene::kRewardMap);
  EXPECT_FALSE(HasProgress());
  EXPECT_EQ(player.Lives(), 5);

  // Before the map has offered it by itself.
  player.Press("Levels/Level01", 0.8);
  player.Until("Canvas/MenuPlay", 0.1);
  EXPECT_EQ(ChosenLevel(), 1);
}

}  // namespace
}  // namespace glimtor
