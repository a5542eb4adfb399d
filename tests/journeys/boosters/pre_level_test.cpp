/*
 * Drives the popup before a level, on the map and again after a loss, where boosters are bought
 * with coins, taken back or carried into play; the booster lessons and the crown's steps follow.
 * ArriveOnMap fills Prefs and starts the map, Buy goes through the shop of a single booster, and
 * LoseAndAskForRetry leads a lost level to the same choice. A purchase stays open until play: Next
 * takes it into the level, while a second press on the icon or leaving the popup pays it back.
 */
#include "game/level/boost_icon.h"
#include "game/level/boost_variables.h"
#include "game/progress/init_script.h"
#include "journeys/boosters/helpers.h"

namespace glimtor {
namespace {

/// Comes to the map as from a won level, which offers the next one.
void ArriveOnMap(Player& player, int levelsWon, int coins, int lessonStep = boost_lesson::kDone) {
  player.HasWonLevels(levelsWon);
  Prefs().SetInt(key::kGems, coins);
  Prefs().SetInt(key::kBoostTutorial, lessonStep);
  Prefs().SetInt(key::kOpenMenuPlay, 1);
  player.Start(scene::kMap);
  player.Until("MenuPlay");
}

// Works in the map popup and the retry popup alike, as the path names just the Boosters part. The
// booster must be visible and not chosen yet: a press on a chosen one takes it back.
void Buy(Player& player, const std::string& booster) {
  player.Press("Boosters/" + booster);
  player.Press("BoostShopSingle/Image/BuyBoost");
}

TEST(PreLevelPopup, NamesTheLevelAndLocksWhatIsNotEarnedYet) {
  Player player;
  ArriveOnMap(player, 12, 0);
  player.Wait(0.1);
  EXPECT_EQ(player.Reads("MenuPlay/Image/Title"), "LEVEL 13");
  EXPECT_EQ(player.Reads("Goal/Description"), "GIVE THE CLEW TO LUMO");
  // Twelve wins lie between the two lessons, aim after 6 and the extra ball after 16, so one is
  // open and the other locked.
  EXPECT_TRUE(player.Sees("Boosters/AimBoost"));
  EXPECT_FALSE(player.Sees("Boosters/ExtraSwitchBallsBoost"));
}

TEST(PreLevelPopup, HeadsEachModeWithItsOwnGoal) {
  const std::pair<int, const char*> goals[]{{19, "FIND EVERY KEY"},
                                            {22, "BREAK THE SPIDER WEBS"},
                                            {24, "SAVE THE CHAMELEON"},
                                            {28, "CLEAR THE WHOLE FIELD"}};
  for (const auto& [level, goal] : goals) {
    Player player;
    ArriveOnMap(player, level - 1, 0);
    player.Wait(0.1);
    EXPECT_EQ(player.Reads("Goal/Description"), goal) << level;
  }
}

TEST(PreLevelPopup, PlayTakesALifeUnlessUnlimitedAndNotesTheMapForTheHighestLevel) {
  // Play takes the lives from 5 to 4 unless they are unlimited. The camera key is missing in one
  // case alone, unlimited play of the newly offered level 13; choosing Level12, the last one won,
  // writes it either way.
  const struct {
    bool unlimited, replaysHighest;
    int lives;
    bool notesMap;
  } cases[] = {
      {false, false, 4, true}, {false, true, 4, true}, {true, false, 5, false}, {true, true, 5, true}};
  for (const auto& [unlimited, replaysHighest, lives, notesMap] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", unlimited, replaysHighest));
    Player player;
    if (unlimited) {
      Prefs().SetInt(key::kLifesUnlimited, 1);
      Prefs().SetInt(key::kUnlimitedLifeTime, 6);
    }
    ArriveOnMap(player, 12, 0);
    if (replaysHighest) {
      player.Escape();
      player.Press("LevelsMap/Levels/Level12");
      player.Until("MenuPlay");
    }
    player.Press("MenuPlay/Image/Next");
    player.AwaitScene(scene::kGame);
    EXPECT_EQ(player.Lives(), lives);
    EXPECT_EQ(Prefs().HasKey(key::kLastPosMapCam), notesMap);
  }
}

TEST(PreLevelPopup, RefundsWhatIsTakenBackOrLeftUnplayed) {
  Player player;
  ArriveOnMap(player, 40, 45);
  Buy(player, "AimBoost");
  Buy(player, "ExtraSwitchBallsBoost");
  // 45 - 20 - 20 = 5. Taking the aim back gives 25, and closing the popup returns the other 20.
  EXPECT_EQ(player.Coins(), 5);
  player.Press("Boosters/AimBoost");
  EXPECT_EQ(player.Coins(), 25);
  EXPECT_FALSE(player.Sees("AimBoost/Check"));
  player.Press("MenuPlay/Image/Close");
  EXPECT_EQ(player.Coins(), 45);
}

TEST(PreLevelPopup, BoughtBoosterGoesIntoTheLevel) {
  Player player;
  ArriveOnMap(player, 40, 20);
  Buy(player, "ExtraSwitchBallsBoost");
  player.Press("MenuPlay/Image/Next");
  player.Until("ExtraSwitchTutorial(Clone)");
  EXPECT_EQ(player.Coins(), 0);
}

// Taking a ball booster back gives a fixed sum, whatever it cost: on the map 20 coins for a colour ball and
// 10 for a fire ball.
TEST(BoosterIcon, CountedBoostersAddToTheStockAndAreTakenBackForAFixedSum) {
  Player player;
  Prefs().SetInt(key::kFireBallBoost, 3);
  Prefs().SetInt(key::kFiveBallsBoost, 2);
  ArriveOnMap(player, 40, 50);
  InCanvas("MenuPlay/Image/Boosters/FireBallBoost")->Show();
  Buy(player, "FireBallBoost");
  EXPECT_EQ(Prefs().GetInt(key::kFireBallBoost), 4);
  player.Press("Boosters/FireBallBoost");
  EXPECT_EQ(Prefs().GetInt(key::kFireBallBoost), 3);
  // 50 - 20 + 10 = 40: the fire ball costs 20 here and returns 10. The colour ball below costs 20
  // and returns 20, so the coins stay at 40.
  EXPECT_EQ(player.Coins(), 40);
  InCanvas("MenuPlay/Image/Boosters/ColorBallBoost")->Show();
  Buy(player, "ColorBallBoost");
  player.Press("Boosters/ColorBallBoost");
  EXPECT_EQ(Prefs().GetInt(key::kColorBallBoost), 0);
  EXPECT_EQ(player.Coins(), 40);

  // BuyBoost is called on an icon added for the five-balls type, without the shop's button: the
  // stock goes from 2 to 3 and the coins from 40 to 20.
  InCanvas("MenuPlay/Image/Boosters/ColorBallBoost")->Add<BoostIcon>(BoostType::FiveBallsBoost)->BuyBoost();
  EXPECT_EQ(Prefs().GetInt(key::kFiveBallsBoost), 3);
  EXPECT_EQ(player.Coins(), 20);
}

TEST(BoosterLesson, HandsOutItsBoosterForFreeForKeepsAndEndsWithPlay) {
  struct Case {
    int levelsWon;
    int step;
    BoostType type;
  };
  for (const Case test : {Case{6, boost_lesson::kAimDue, BoostType::AimBoost},
                          Case{16, boost_lesson::kThirdBallDue, BoostType::ExtraSwitchBallsBoost}}) {
    Player player;
    // Seven coins would not pay for a booster at 20, and they must be unchanged at the end, which
    // shows that the gift is free.
    ArriveOnMap(player, test.levelsWon, 7, test.step);
    player.Wait(0.5);
    EXPECT_FALSE(CanPress("MenuPlay/Image/Next"));
    player.Until("BoostTutorial");
    player.Await("the lesson's end", [&] { return !player.Sees("BoostTutorial"); }, 8);
    // The free aim cannot be taken back; the third ball's lesson frees both icons.
    const bool third = test.type == BoostType::ExtraSwitchBallsBoost;
    EXPECT_EQ(CanPress("Boosters/AimBoost"), third);
    EXPECT_EQ(CanPress("Boosters/ExtraSwitchBallsBoost"), third);
    player.Press("MenuPlay/Image/Next");
    player.AwaitScene(scene::kGame);
    // Checked in the game scene, so the choice has survived the change of scene. The lesson step
    // has by then moved on by two from its due value.
    EXPECT_TRUE(BoostVariables::IsChosen(test.type));
    EXPECT_EQ(Prefs().GetInt(key::kBoostTutorial), test.step + 2);
    EXPECT_EQ(player.Coins(), 7);
  }
}

TEST(BoosterLesson, InterruptedOneIsDueAgain) {
  Player player;
  ArriveOnMap(player, 6, 7, boost_lesson::kAimDue);
  player.Until("BoostTutorial");
  player.Escape();
  player.Wait(0.2);
  if (player.Sees("MenuPlay")) player.Press("MenuPlay/Image/Close");
  EXPECT_FALSE(player.Sees("BoostTutorial"));
  EXPECT_EQ(Prefs().GetInt(key::kBoostTutorial), boost_lesson::kAimDue);
  EXPECT_EQ(player.Coins(), 7);
}

TEST(BoosterLesson, FreeBoosterIsNotPaidOutAfterTheLifeShop) {
  Player player;
  ArriveOnMap(player, 6, 7, boost_lesson::kAimDue);
  // With all five lives gone, Next opens the life shop in place of the level. Back at the popup
  // the coins must still be 7; paying out the free aim like a bought one would make them 27.
  InitScript::Instance->SpendLife(5);
  player.Press("BoostTutorial/Image/Close");
  player.Press("MenuPlay/Image/Next");
  player.Press("LiveShop/Image/Close");
  player.Until("MenuPlay");
  EXPECT_EQ(player.Coins(), 7);
}

// Needs a level whose one remaining shot does not win it, as OneShot sets up.
void LoseAndAskForRetry(InLevel& player) {
  player.ShootAtAngle(90);
  player.Press("MenuPreGameOver/Image/Close");
  player.Press("MenuGameOver/Image/TryAgain");
}

LevelSetup OneShot() {
  return {.launcher = BallColor::yellow, .shots = 1, .prepare = [] { Prefs().SetInt(key::kGems, 20); }};
}

TEST(RetryPopup, SellsABoosterForTheNextTry) {
  InLevel player(kTallWall, OneShot());
  LoseAndAskForRetry(player);
  Buy(player, "AimBoost");
  player.Press("MenuGameoverSelectBooster/Image/Next");
  player.Until("AimBoostTutorial(Clone)");
  EXPECT_EQ(player.Coins(), 0);
}

TEST(RetryPopup, LeavingItRefunds) {
  InLevel player(kTallWall, OneShot());
  LoseAndAskForRetry(player);
  Buy(player, "AimBoost");
  player.Escape();
  player.AwaitScene(scene::kMap);
  EXPECT_EQ(player.Coins(), 20);
}

TEST(CrownStreak, FirstPeriodLastsItsWholeDay) {
  Player player;
  player.HasWonLevels(40);
  Prefs().SetInt(key::kSession, 4);
  player.Start(scene::kMap);
  player.Until("CrownGameButton");
  player.Away(86400 - 3730);
  player.Frame();
  // 86400 - 3730 seconds away leave 3730, or 01:02:10. A little of that passes while the map
  // opens, so the prefix accepts 01:02:09 down to 01:02:00.
  EXPECT_THAT(player.Reads("CrownGameButton/Timer"), testing::StartsWith("01:02:0"));
  EXPECT_EQ(Prefs().GetInt(key::kCrownNumber), 1);

  player.Away(3730);
  player.Wait(0.1);
  EXPECT_FALSE(player.Sees("CrownGameButton"));
  EXPECT_EQ(Prefs().GetInt(key::kCrownNumber), 0);
  EXPECT_EQ(Prefs().GetInt(key::kSessionCrown), 2);
}

TEST(CrownStreak, RisesWithAFirstWinAndDropsWithALoss) {
  const auto atStepTwo = [] { Prefs().SetInt(key::kCrownNumber, 2); };
  {
    // The block ends this level before the next begins, since both work on the same global Prefs.
    // The single row falls to the first red shot and raises the step from 2 to 3; the loss below
    // lowers it from 2 to 1.
    InLevel winner({"3 3 3 3 3 3 3 3 3 3 3"}, {.launcher = BallColor::red, .shots = 2, .prepare = atStepTwo});
    winner.ShootAtAngle(90);
    winner.Until("MenuComplete");
    EXPECT_EQ(Prefs().GetInt(key::kCrownNumber), 3);
  }
  InLevel loser(kTallWall, {.launcher = BallColor::yellow, .shots = 1, .prepare = atStepTwo});
  loser.ShootAtAngle(90);
  loser.Press("MenuPreGameOver/Image/Close", 20);
  EXPECT_EQ(Prefs().GetInt(key::kCrownNumber), 1);
}

}  // namespace
}  // namespace glimtor
