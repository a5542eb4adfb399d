/*
 * Checks what a level receives before its first shot: the booster of the crown's step, the bomb
 * earned with a video, and the subscriber's extra shot. These come as the goal popup closes, so
 * the tests prepare the player first, let the popup and any lesson run, then count balls by tag
 * with CountInField or read the shots from LevelData. Closing the goal help runs the goal again,
 * which brings the crown's booster and the subscriber's shot a second time.
 */
#include "drive/screen.h"
#include "engine/ui/touch_router.h"
#include "game/field/ball.h"
#include "game/field/grid.h"
#include "game/field/level_data.h"
#include "game/level/boost_variables.h"
#include "game/level/mainscript.h"
#include "game/store/subscription_info_holder.h"
#include "journeys/boosters/helpers.h"

namespace glimtor {
namespace {

// Can be empty while the launcher has no ball, so the wait below tests it before it asks for the
// ball. It reads mainscript::Instance, which ties it to the game scene.
Node Loaded() { return mainscript::Instance->boxCatapult->busy; }

LevelSetup AtCrownStep(int step, ModeGame mode = ModeGame::Vertical) {
  return {.mode = mode, .prepare = [step] { Prefs().SetInt(key::kCrownNumber, step); }};
}

// The goal popup gives the step's booster each time it closes, also when the goal help shows it again.
TEST(CrownBoost, EachStepGivesItsBoosterWithEveryRunOfTheGoal) {
  for (int step = 1; step <= 4; ++step) {
    SCOPED_TRACE(step);
    InLevel player(kTallWall, AtCrownStep(step));
    // The bool compares as 1 or 0: the popup's first closing, during InLevel's start, has placed
    // one. The help's closing adds the second.
    EXPECT_EQ(CountInField("Bomb2"), step == 2);
    EXPECT_EQ(CountInField("ball_nimal"), step == 3);
    OpenGoalHelp(player);
    player.Press("PreTutorial/Close");
    player.Ready();
    EXPECT_EQ(CountInField("Bomb2"), step == 2 ? 2 : 0);
    EXPECT_EQ(CountInField("ball_nimal"), step == 3 ? 2 : 0);
    EXPECT_EQ(BoostVariables::IsChosen(BoostType::AimBoost), step == 4);
    // Each booster marks itself as given, with a 0 under its own key.
    const std::pair<const char*, int> kKeys[]{
        {"DynamiteActive", 2}, {"ExtraBallActive", 3}, {"AimActive", 4}};
    for (const auto& [given, at] : kKeys) {
      EXPECT_EQ(Prefs().HasKey(given), step == at) << given;
      // The default of 1 tells a missing key from a stored 0. At step 1 none of the three keys may
      // exist.
      EXPECT_EQ(Prefs().GetInt(given, 1), step == at ? 0 : 1) << given;
    }
  }
}

TEST(CrownBoost, PlacesNothingWhenOnlyGoalsAndSpecialsAreInReach) {
  const std::vector<std::string> rows{"1 2", "3", "8 13", "25", "30 43"};
  InLevel player(rows, AtCrownStep(3, ModeGame::Animals));
  EXPECT_EQ(player.Field(), rows);
}

TEST(CrownBoost, NeverReplacesTheChameleon) {
  // Several seeds, since one lucky draw could spare the chameleon. Both counts must be 1: the bomb
  // finds a place without costing the chameleon.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    LevelSetup setup = AtCrownStep(2, ModeGame::Chameleon);
    setup.phone.seed = seed;
    InLevel player({"0", "0", "0", "0", "0", "0", "0 0 0 0 1 24"}, setup);
    EXPECT_EQ(CountInField("Chameleon"), 1);
    EXPECT_EQ(CountInField("Bomb2"), 1);
  }
}

/// The level after six wins, at the crown's third step, past its opening popup: its lesson and the crown's
/// show arrive together.
class AtLessonWithCrown : public Player {
 public:
  AtLessonWithCrown() {
    HasWonLevels(6);
    Prefs().SetInt(key::kCrownNumber, 3);
    Start(scene::kGame);
    Press("PreTutorial/Close");
  }
};

TEST(CrownBoost, WaitsUntilTheLevelsLessonIsRead) {
  AtLessonWithCrown player;
  player.Until("Lesson/Image/Close");
  // Gives a show that ignored the open lesson time to place its ball.
  player.Wait(4);
  EXPECT_EQ(CountInField("ball_nimal"), 0);
  player.Press("Lesson/Image/Close");
  player.Ready();
  EXPECT_EQ(CountInField("ball_nimal"), 1);
}

TEST(CrownBoost, GoesUnderAPopupOpenedDuringItsShow) {
  AtLessonWithCrown player;
  player.Press("Lesson/Image/Close");
  Node show;
  player.Await("the show",
               [&] { return static_cast<bool>(show = FindInCanvas("ExtraBallBoostTutorial(Clone)")); });
  player.Escape();
  player.Until("Quit/Image/Continue");
  EXPECT_TRUE(IsInFront(InCanvas("Quit"), show));
}

TEST(RewardedBomb, ComesForAWholeVideoAndIsFollowedByTheCrownsBooster) {
  Player player;
  player.HasWonLevels(59);
  player.Overlay("Levels/60", InLevel::LevelText(kTallWall));
  Prefs().SetInt(key::kCrownNumber, 3);
  player.Start(scene::kGame);
  player.Press("Dynamite/RewardVideo");
  // Lets the video run through before it is closed, in contrast to the next test, where closing it
  // early forfeits the bomb.
  player.Wait(6);
  if (player.Sees("System/Ad")) player.Press("System/Ad/Close");
  player.Ready();
  // The bomb may be any of three kinds, so the sum is checked.
  EXPECT_EQ(CountInField("Bomb1") + CountInField("Bomb2") + CountInField("Bomb3"), 1);
  EXPECT_EQ(CountInField("ball_nimal"), 1);
}

TEST(RewardedBomb, VideoClosedEarlyGivesNoneAndTheLevelStarts) {
  Player player;
  player.HasWonLevels(59);
  player.Overlay("Levels/60", InLevel::LevelText(kTallWall));
  player.Start(scene::kGame);
  player.Press("Dynamite/RewardVideo");
  player.Press("System/Ad/Close");
  player.Ready();
  EXPECT_EQ(CountInField("Bomb1") + CountInField("Bomb2") + CountInField("Bomb3"), 0);
}

// The offer goes by itself after a few seconds. A finger that meant it, on it as it went or on its WATCH
// button a moment too late, shoots nothing; the next tap does.
TEST(RewardedBomb, APressMeantForTheOfferNeverShoots) {
  for (const bool alreadyDown : {true, false}) {
    SCOPED_TRACE(alreadyDown);
    Player player;
    player.HasWonLevels(59);
    player.Overlay("Levels/60", InLevel::LevelText(kTallWall));
    player.Start(scene::kGame);
    player.Until("Dynamite/RewardVideo");
    // Both points are taken while the offer still shows; later there is no button to find them by.
    const Vec2 watch = PixelToPress("Dynamite/RewardVideo");
    const Vec2 card = PixelToPress("Dynamite/Goal");
    if (alreadyDown) player.Touch(TouchPhase::kDown, card);
    player.Await("the offer to go", [] { return !IsShownInCanvas("PreTutorial"); }, 10);
    const double gone = Clock().Now();
    // Waits until a ball could be shot, so that an unspent shot proves the press was ignored and
    // not that the launcher was empty. The half-second limit keeps the late press a moment after
    // the offer.
    player.Await("the launcher",
                 [] { return GamePlay::IsPlaying() && Loaded() && Loaded()->Get<ball>()->CanBeShot(); });
    ASSERT_LT(Clock().Now() - gone, 0.5) << "the launcher is loaded a moment after the offer goes";
    const int shots = LevelData::LimitAmount();
    if (!alreadyDown) player.Touch(TouchPhase::kDown, watch);
    player.Touch(TouchPhase::kMove, watch);
    player.Touch(TouchPhase::kUp, watch);
    player.Wait(1);
    EXPECT_EQ(LevelData::LimitAmount(), shots);
    player.Shoot({0, 3});
    // One shot fewer shows that the ignored finger has not blocked the taps after it.
    player.Await("the next tap's shot", [&] { return LevelData::LimitAmount() == shots - 1; }, 2);
  }
}

TEST(SubscribersShot, ComesWithEveryRunOfTheGoal) {
  Player player;
  player.HasWonLevels(59);
  player.Overlay("Levels/60", InLevel::LevelText(kTallWall, {.shots = 20}));
  player.Start(scene::kGame);
  player.Until("PreTutorial");
  SubscriptionInfoHolder::isSub = true;
  player.Ready();
  OpenGoalHelp(player);
  player.Press("PreTutorial/Close");
  player.Ready();
  player.Wait(2);
  // 20 shots, plus 1 for the first run of the goal and 1 for the run after the goal help.
  EXPECT_EQ(LevelData::LimitAmount(), 22);
}

}  // namespace
}  // namespace glimtor
