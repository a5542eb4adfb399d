#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/grid.h"
#include "game/field/level_data.h"
#include "game/level/boost_variables.h"
#include "game/level/mainscript.h"
#include "journeys/boosters/helpers.h"

namespace glimtor {
namespace {

using testing::HasSubstr;

TEST(GoalPopup, AnnouncesTheGoalOfEachMode) {
  const std::pair<int, const char*> goals[]{
      {1, "REACH THE FISH"},         {6, "Cats are waiting to be rescued."},
      {8, "GIVE MILK TO LUMO"},      {11, "GIVE SOME BISCUITS TO LUMO"},
      {13, "GIVE THE CLEW TO LUMO"}, {17, "GIVE THE CAT FOOD TO LUMO"},
      {24, "SAVE THE CHAMELEON"},    {28, "CLEAR THE WHOLE FIELD"},
      {22, "BREAK THE SPIDER WEBS"}, {19, "FIND EVERY KEY"}};
  for (const auto& [level, goal] : goals) {
    Player player;
    player.HasWonLevels(level - 1);
    player.Service({"ads", "empty"});
    player.Start(scene::kGame);
    player.Until("PreTutorial/Target");
    EXPECT_EQ(player.Reads("PreTutorial/Target/Text"), goal) << level;
  }
}

TEST(GoalPopup, IntroducesBothBoostersAndThenClosesByItself) {
  Player player;
  player.HasWonLevels(59);
  player.Start(scene::kGame);
  BoostVariables::AimBoost = true;
  BoostVariables::ExtraSwitchBallsBoost = true;
  player.Until("AimBoostTutorial(Clone)");
  const double opened = Clock().Now();
  player.Until("ExtraSwitchTutorial(Clone)");
  player.Await("the popup to close", [&] { return !player.Sees("PreTutorial"); });
  EXPECT_NEAR(Clock().Now() - opened, 7.8, 0.1);
  player.Ready();
}

TEST(GoalPopup, TapDuringAnIntroductionTakesThatAwayToo) {
  Player player;
  player.HasWonLevels(59);
  player.Start(scene::kGame);
  BoostVariables::AimBoost = true;
  player.Press("Canvas/PreTutorial");
  player.Ready();
  EXPECT_FALSE(player.Sees("AimBoostTutorial(Clone)"));
}

TEST(GoalHelp, LetsTheLevelGoOnWhateverTheTutorialWindowIsDoing) {
  for (const int level : {1, 3, 60}) {
    SCOPED_TRACE(level);
    Player player;
    EnterLevel(player, level);
    if (level == 3) player.Press("Lesson/Image/Close");
    player.Ready();
    OpenGoalHelp(player);
    player.Press("PreTutorial/Close");
    player.Ready(2);
    EXPECT_EQ(player.Sees("GameTutorial"), level == 1);
  }
}

// A tap hands the level to the tutorials whatever its status, and the level then goes on; the popup that
// closes by itself leaves a level in play alone.
TEST(GoalPopup, TapHandsALevelInPlayToTheTutorialsAndItGoesOn) {
  for (const bool tapped : {true, false}) {
    SCOPED_TRACE(tapped);
    Player player;
    player.HasWonLevels(59);
    player.Service({"ads", "empty"});
    player.Start(scene::kGame);
    player.Until("PreTutorial/Target");
    GamePlay::SetGameStatus(GameState::Playing);
    std::vector<GameState> seen;
    if (tapped) player.Press("Canvas/PreTutorial");
    player.Await("the popup to close", [&] {
      if (seen.empty() || seen.back() != Status()) seen.push_back(Status());
      return !player.Sees("PreTutorial");
    });
    player.Ready(3);
    if (seen.back() != Status()) seen.push_back(Status());
    EXPECT_EQ(std::ranges::count(seen, GameState::GameTutorial), tapped ? 1 : 0);
    EXPECT_EQ(Status(), GameState::Playing);
  }
}

// The goal help closes into the tutorials also when another popup is open over the paused level.
TEST(GoalHelp, ClosesIntoTheTutorialsAlsoUnderAnotherPopup) {
  InLevel player(kTallWall);
  OpenGoalHelp(player);
  // Another popup, open somewhere aside.
  CreateObject("Aside")->SetTag(tag::kUI);
  player.Press("Canvas/PreTutorial");
  player.Wait(0.5);
  EXPECT_NE(Status(), GameState::Pause);
}

TEST(GoalHelp, LeadsOnToTheRulesAndBackToPlay) {
  InLevel player(kTallWall);
  OpenGoalHelp(player);
  player.Press("PreTutorial/Help");
  player.Press("Tutorial/Image/Close");
  player.Ready(3);
}

TEST(Tutorials, EveryTeachingLevelShowsAHintThatFitsAndClosesWithoutAShot) {
  for (int level = 1; level <= 26; ++level) {
    if (level == 14) continue;  // Its lesson follows the win.
    SCOPED_TRACE(level);
    Player player;
    EnterLevel(player, level);
    const int shots = LevelData::LimitAmount();
    player.Until("Close", 3);
    player.Wait(0.4);
    EXPECT_THAT(Resolve("Close")->Path(), HasSubstr("GameTutorial"));
    for (const ShownText& text : ShownTexts()) EXPECT_TRUE(text.fits) << text.path;
    player.Press("Close");
    player.Ready(3);
    player.Wait(0.7);
    EXPECT_FALSE(player.Sees("GameTutorial"));
    EXPECT_EQ(LevelData::LimitAmount(), shots);
  }
}

TEST(Tutorials, PopupHoldsTheLevelButAGoalHintDoesNot) {
  for (const auto& [level, status] :
       {std::pair{3, GameState::GameTutorial}, std::pair{2, GameState::Playing}}) {
    Player player;
    EnterLevel(player, level);
    player.Wait(2);
    EXPECT_TRUE(player.Sees("GameTutorial"));
    player.Wait(2);
    EXPECT_EQ(Status(), status);
    EXPECT_EQ(player.Sees("GameTutorial"), status == GameState::GameTutorial);
  }
}

TEST(Tutorials, FirstShotEndsTheAimLesson) {
  Player player;
  EnterLevel(player, 1);
  player.Until("Level1Step2/Pointers");
  player.Ready();
  player.Shoot({0, 3});
  player.Wait(2);
  EXPECT_FALSE(player.Sees("GameTutorial"));
}

TEST(Tutorials, FirstSwapEndsTheSwapLesson) {
  Player player;
  EnterLevel(player, 4);
  player.Until("Mask/ChangeBall");
  EXPECT_EQ(Status(), GameState::GameTutorial);
  player.Press("Main Camera/Change");
  player.Wait(2.5);
  EXPECT_FALSE(player.Sees("GameTutorial"));
  EXPECT_FALSE(player.Sees("CanvasMoves/Hand"));
  EXPECT_EQ(Status(), GameState::Playing);
  EXPECT_EQ(Prefs().GetInt(key::kChangeBall), 1);
}

TEST(Tutorials, BoosterButtonClosesItsOwnLesson) {
  Player player;
  EnterLevel(player, 5);
  player.Until("Lesson");
  player.Press("Canvas/ColorBallBoost");
  player.Ready(3);
  EXPECT_FALSE(player.Sees("BoostShop"));
}

TEST(Tutorials, OneTapOnTheBoosterOfTheLessonClosesItAndLoadsTheBooster) {
  struct Case {
    int level;
    BoostType type;
    bool ball::* armed;
  };
  struct Road {
    const char* name;
    int taps;
    bool escape;
  };
  // A second tap, or a tap as soon as the back key has closed the lesson, comes while the level's gift is
  // still on its way: it must neither sell the booster that is coming nor take it back before it is loaded.
  for (const Case lesson : {Case{5, BoostType::ColorBallBoost, &ball::colorBall},
                            Case{15, BoostType::FireBallBoost, &ball::fireBall}})
    for (const Road road :
         {Road{"one tap", 1, false}, Road{"two taps", 2, false}, Road{"back key", 1, true}}) {
      SCOPED_TRACE(fmt::format("level {}, {}", lesson.level, road.name));
      Player player;
      EnterLevel(player, lesson.level);
      player.Until("Lesson");
      if (road.escape) player.Escape();
      for (int tap = 0; tap < road.taps; ++tap) player.Press(fmt::format("Canvas/{}", NameOf(lesson.type)));
      player.Wait(0.5);
      ASSERT_FALSE(player.Sees("BoostShop"));
      player.Ready(3);
      player.Wait(2);  // The level's gift comes after its first ball.
      EXPECT_FALSE(player.Sees("GameTutorial"));
      EXPECT_FALSE(player.Sees("BoostShop"));
      EXPECT_TRUE((*mainscript::Instance->boxCatapult->busy->Get<ball>()).*lesson.armed);
      // Only the shot takes it from the stock of three.
      EXPECT_EQ(Prefs().GetInt(NameOf(lesson.type)), 3);
    }
}

// Until the level's gift of three arrives, the badge neither sells more nor counts a stock that is about
// to change; then it counts what the player has.
TEST(Tutorials, BadgeWaitsForTheGiftOfTheLesson) {
  for (const auto& [level, type] :
       {std::pair{5, BoostType::ColorBallBoost}, std::pair{15, BoostType::FireBallBoost}})
    for (const bool tapsTheBooster : {true, false}) {
      SCOPED_TRACE(fmt::format("level {}, {}", level, tapsTheBooster ? "tap on the booster" : "back key"));
      const std::string button = fmt::format("Canvas/{}", NameOf(type));
      Player player;
      EnterLevel(player, level);
      player.Until("Lesson");
      tapsTheBooster ? player.Press(button) : player.Escape();
      int framesWaited = 0;
      int framesWithABadge = 0;
      while (Grid::IsBoosterGiftDue(type)) {
        ASSERT_LT(++framesWaited, 600) << "the gift never came";
        if (player.Sees(button + "/Image") || player.Sees(button + "/Count")) ++framesWithABadge;
        player.Frame();
      }
      EXPECT_EQ(framesWithABadge, 0);
      EXPECT_GT(framesWaited, 0);
      player.Ready(3);
      player.Wait(1);
      EXPECT_FALSE(player.Sees(button + "/Image"));
      EXPECT_EQ(player.Reads(button + "/Count"), tapsTheBooster ? "2" : "3");
    }
}

// On a replay the gift has been given, and a press with none left sells a pack as soon as the ball is there.
TEST(Tutorials, ReplayedLessonSellsTheBoosterWithoutWaitingForAGift) {
  Player player;
  player.HasWonLevels(7);
  Prefs().SetInt(key::kColorballTutorial, 1);
  Prefs().SetInt(key::kColorBallBoost, 0);
  Prefs().SetInt(key::kOpenLevel, 5);
  player.Start(scene::kGame);
  player.Press("PreTutorial/Close");
  player.Until("Lesson");
  player.Press("Canvas/ColorBallBoost");
  player.Await("the ball", [] { return static_cast<bool>(mainscript::Instance->boxCatapult->busy); }, 3);
  player.Until("BoostShop", 0.2);
}

TEST(Tutorials, WinThatUnlocksABoosterAlwaysReachesTheCompleteScreen) {
  struct Case {
    int level;
    int changeBall;
    bool presents;
  };
  for (const Case test : {Case{4, 1, true}, Case{4, 2, true}, Case{4, 3, false}, Case{14, 3, true}}) {
    SCOPED_TRACE(fmt::format("level {}, step {}", test.level, test.changeBall));
    InLevel player({"3 3 3 3 3 3 3 3 3 3 3"},
                   {.launcher = BallColor::red, .shots = 2, .number = test.level, .prepare = [&] {
                      Prefs().SetInt(key::kChangeBall, test.changeBall);
                    }});
    player.ShootAtAngle(90);
    if (test.presents) {
      player.Press("Lesson/Image/Close", 20);
      player.Press("NewBoost/Image/Close");
    }
    player.Until("MenuComplete");
    EXPECT_EQ(Status(), GameState::Win);
    EXPECT_EQ(Prefs().GetInt(key::kChangeBall), 3);
  }
}

void ForgetFiveBallsLesson() { Prefs().SetInt(key::kFiveBallTutorial, 0); }

// Free, and it also clears the stock of the booster that it teaches.
TEST(FiveBallsHint, FirstUseIsFreeAndEmptiesTheStock) {
  InLevel player(kTallWall, {.launcher = BallColor::yellow, .shots = 5, .prepare = [] {
                               ForgetFiveBallsLesson();
                               Prefs().SetInt(key::kFiveBallsBoost, 4);
                             }});
  player.ShootAtAngle(90);
  player.Until("FiveMoreBall");
  player.Press("Canvas/5BallsBoost");
  EXPECT_EQ(player.Shots(), 7);
  EXPECT_EQ(Prefs().GetInt(key::kFiveBallTutorial), 1);
  EXPECT_EQ(Prefs().GetInt(key::kFiveBallsBoost), 0);
  EXPECT_FALSE(player.Sees("GameTutorial"));
}

/// Its hint shows after one shot, with two of each ball booster in stock.
LevelSetup WithBallBoostersToHand() {
  return {.launcher = BallColor::yellow, .shots = 5, .prepare = [] {
            ForgetFiveBallsLesson();
            Prefs().SetInt(key::kColorBallBoost, 2);
            Prefs().SetInt(key::kFireBallBoost, 2);
          }};
}

// A ball booster pressed while the hint shows turns the hint red, and one that it loads greys it; the hint
// itself never fades.
TEST(FiveBallsHint, TurnsGreyWhileABallBoosterIsLoadedAndRedAsItIsTakenBack) {
  for (const auto* booster : {"Canvas/ColorBallBoost", "Canvas/FireBallBoost"}) {
    SCOPED_TRACE(booster);
    InLevel player(kTallWall, WithBallBoostersToHand());
    player.ShootAtAngle(90);
    player.Until("FiveMoreBall");
    const Node image = Require("Canvas/GameTutorial/Mask/FiveMoreBall/Image");
    const auto tint = [&] {
      EXPECT_EQ(image->Get<Image>()->color, image->Child("Text")->Get<Text>()->color);
      for (Node node = image; node; node = node->Parent()) EXPECT_EQ(node->Opacity(), 1) << node->Name();
      return image->Get<Image>()->color;
    };
    image->Get<Image>()->color = kWhite;
    image->Child("Text")->Get<Text>()->color = kWhite;
    player.Press(booster);
    player.Frame();
    EXPECT_EQ(player.Loaded()->Tag(), tag::kBall);
    EXPECT_EQ(tint(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    player.Press(booster);
    player.Frame();
    EXPECT_EQ(player.Loaded()->Tag(), "yellow");
    EXPECT_EQ(tint(), (Color{1, 0, 0, 1}));
  }
}

// Once the loaded booster has been shot, the hint is no longer greyed: its picture turns red and its words
// white, as the buttons turn white again.
TEST(FiveBallsHint, TurnsRedWithWhiteWordsOnceTheLoadedBoosterIsShot) {
  for (const auto* booster : {"Canvas/ColorBallBoost", "Canvas/FireBallBoost"}) {
    SCOPED_TRACE(booster);
    InLevel player(kTallWall, WithBallBoostersToHand());
    player.ShootAtAngle(90);
    player.Until("FiveMoreBall");
    player.Press(booster);
    player.Ready();
    player.ShootAtAngle(90);
    player.Ready();
    ASSERT_TRUE(player.Sees("FiveMoreBall"));
    const Node image = Require("Canvas/GameTutorial/Mask/FiveMoreBall/Image");
    EXPECT_EQ(image->Get<Image>()->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(image->Child("Text")->Get<Text>()->color, kWhite);
  }
}

TEST(FiveBallsHint, HidingItLeavesALostLevelLost) {
  InLevel player(kTallWall, {.launcher = BallColor::yellow, .shots = 1, .prepare = ForgetFiveBallsLesson});
  player.ShootAtAngle(90);
  EXPECT_TRUE(player.Sees("FiveMoreBall"));
  EXPECT_FALSE(player.WaitFor([] { return Status() != GameState::GameOver; }, 5));
  EXPECT_TRUE(player.Sees("MenuPreGameOver"));
}

}  // namespace
}  // namespace glimtor
