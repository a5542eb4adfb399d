/*
 * Drives the map scene the way a player would, through taps, swipes, presses and waits, then reads
 * back the view, the popups and the stored preferences. The Map tests cover the map at rest:
 * levels, camera, pin and lives. The MapArrival tests cover what greets the player and in which
 * order, and MapButtons the popups behind the side buttons. Much of the arrival depends on
 * preferences read at launch, so a test stores them through OnMap's `prepare` or Winner's saved
 * values before the scene starts. Times matter too, as popups compete for the same few seconds.
 */
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/controls.h"
#include "engine/ui/touch_router.h"
#include "game/progress/unlimited_lives.h"
#include "journeys/progress/on_map.h"
#include "journeys/shell/endings.h"

namespace glimtor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Six steps of `step` pixels to the left, released while moving.
void Swipe(Player& player, Vec2 from, float step) {
  player.Touch(TouchPhase::kDown, from);
  // `from` moves along with the finger, so the release below comes at the last point reached and
  // adds no jump. A negative `step` drags to the right.
  for (int i = 0; i < 6; ++i) player.Touch(TouchPhase::kMove, from -= {step, 0});
  player.Touch(TouchPhase::kUp, from);
}

// A point on the open map, away from the top bar, so that a swipe from here moves the view.
constexpr Vec2 kSky{360, 560};

TEST(Map, OnlyAnOpenLevelAnswersATapOnEitherMap) {
  for (const char* scene : {"map", "map2"}) {
    SCOPED_TRACE(scene);
    OnMap player(16, {}, {}, scene);
    player.Settle();
    // With 16 levels won, 17 is the next to play and 18 is still closed. Level 16 further down
    // shows that a level already won can be opened again.
    player.Tap("Levels/Level18");
    player.Wait(0.5);
    EXPECT_THAT(ShownPopups(), IsEmpty());

    player.Tap("Levels/Level16");
    EXPECT_THAT(ShownPopups(), ElementsAre("MenuPlay"));
    EXPECT_EQ(ChosenLevel(), 16);
  }
}

TEST(Map, LevelsShowTheirStarsAndLocks) {
  OnMap player(3, [] { Prefs().SetInt(MainStarsKey(3), 2); });
  const Ref<MapLevel> won = LevelsMap::GetLevel(3);
  // Stars counts from 0, so two stars won show indices 0 and 1 and leave 2 hidden.
  EXPECT_TRUE(won->Stars[1]->IsShown());
  EXPECT_FALSE(won->Stars[2]->IsShown());
  EXPECT_FALSE(LevelsMap::GetLevel(4)->Lock->IsShown());
  EXPECT_TRUE(LevelsMap::GetLevel(5)->Lock->IsShown());
}

TEST(Map, ThePinLeavesTheStarsOfTheLevelJustAboveItsOwnInSight) {
  OnMap player(4);
  player.Settle();
  const Node pin = Require("Character1/Canvas1/Rooster");
  const Ref<MapLevel> previous = LevelsMap::GetLevel(4);
  // Makes sure that the pin really stands close to level 4. Were it far away, it could not cover
  // the stars and the loop below would prove nothing.
  ASSERT_LT(Distance(previous->Self()->Position(), pin->Position()), 2.f);
  for (const Node star : previous->Stars) {
    EXPECT_TRUE(star->IsShown());
    EXPECT_TRUE(IsInFront(star, pin)) << star->Path();
  }
}

TEST(Map, OnePathHoldsEveryLevelAShortWalkApartAndOnlyThoseInViewAreShown) {
  OnMap player(1999);
  // The list has one entry more than there are main levels, and the loop needs it: its last round
  // measures the distance to level kMainLevelCount + 1.
  ASSERT_EQ(LevelsMap::GetMapLevels().size(), kMainLevelCount + 1);
  int shown = 0;
  for (int level = 1; level <= kMainLevelCount; ++level) {
    ASSERT_LT(Distance(player.PlaceOf(level), player.PlaceOf(level + 1)), 2) << level;
    shown += LevelsMap::GetLevel(level)->Self()->IsShown();
  }
  EXPECT_TRUE(player.Sees("Levels/Level2000"));
  // The view is at the far end of the path, on level 2000, so a small count shows that levels out
  // of view are hidden rather than drawn along.
  EXPECT_LT(shown, 24);
}

TEST(Map, FollowsADragGlidesOnAndStopsAtItsBounds) {
  OnMap player(16);
  player.Settle();
  const float start = player.ViewX();
  Swipe(player, kSky, 20);
  const float released = player.ViewX();
  // Six steps of 20 pixels make 120, and the view moves to the right as the finger goes left.
  EXPECT_NEAR(released - start, 120 / kPixelsPerUnit, 0.6);
  player.Wait(1.5);
  const float rest = player.ViewX();
  // The glide after the release must carry the view on by more than one unit.
  EXPECT_GT(rest, released + 1);

  Swipe(player, PixelOf(InCanvas("Gems")->Position()), 20);
  player.Wait(0.5);
  EXPECT_NEAR(player.ViewX(), rest, 0.01) << "a drag that starts on the top bar";

  // Ten drags of 300 pixels each to the right, towards the start of the path. The view must stop
  // with level 1 still in sight, and none of the drags may count as a tap on a level.
  for (int i = 0; i < 10; ++i) Swipe(player, kSky, -50), player.Wait(0.5);
  EXPECT_TRUE(Camera::Main()->View().Contains(player.PlaceOf(1)));
  EXPECT_THAT(ShownPopups(), IsEmpty());
}

TEST(Map, ReturnsToWhereThePlayerLookedAfterAReplay) {
  OnMap player(100);
  // Stored after the first arrival, which put the view on level 101, so that the second load finds
  // them. Landing at 30 then shows that the stored place was used.
  Prefs().SetInt(key::kOpenMenuPlay, 0);
  Prefs().SetFloat(key::kLastPosMapCam, 30);
  LoadScene("map");
  player.AwaitScene("map");
  EXPECT_FLOAT_EQ(player.ViewX(), 30);
}

// The pin comes to rest a little below the next level's spot on the path.
TEST(Map, ThePinWalksToTheNextLevelAndTheButtonsComeBack) {
  for (const int won : {0, 16}) {
    SCOPED_TRACE(won);
    OnMap player(won);
    const Vec2 goal = LevelsMap::GetLevel(won + 1)->PathPivot->Position() - Vec2{0, 0.25f};
    player.Wait(0.5);
    // After a win the buttons don't answer while the pin walks. With nothing won they can be
    // pressed already at this point.
    EXPECT_EQ(CanPress("Canvas/Settings"), won == 0);
    player.Await("the pin", [&] { return Distance(Require("Character1")->Position(), goal) < 0.01f; }, 2.2);
    player.Wait(0.1);
    EXPECT_TRUE(InCanvas("Settings")->Get<Button>()->IsLive());
  }
}

TEST(Map, TheLivesCounterCountsDownFillsUpAndTurnsUnlimited) {
  OnMap player(5, [] {
    Prefs().SetInt(key::kLifes, 4);
    Prefs().SetFloat("RestLifeTimer", 65.5f);
  });
  // The part of a second is dropped, not rounded: 65.5 shows as 01:05.
  EXPECT_EQ(player.Reads("Canvas/Lifes/Timer"), "01:05");
  EXPECT_TRUE(player.Sees("Canvas/Lifes/AddLife"));
  player.Away(62);
  player.Wait(3);
  EXPECT_EQ(player.Reads("Canvas/Lifes/Timer"), "FULL");
  EXPECT_EQ(player.Reads("Canvas/Lifes/Icon/Lifes"), "5");
  EXPECT_FALSE(player.Sees("Canvas/Lifes/AddLife"));

  GrantUnlimitedLives(2);
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("Canvas/Lifes"));
  // Half a second into two hours 7199.5 seconds are left, and these show as 01:59:59.
  EXPECT_EQ(player.Reads("Canvas/LifesUnlimited/Image/LifesTimerUnlimited"), "01:59:59");
  player.Away(7200);
  // A single frame after the two hours are over must be enough to bring the ordinary counter back.
  player.Frame();
  EXPECT_TRUE(player.Sees("Canvas/Lifes"));
}

TEST(Map, UnlimitedLivesOfManyDaysAreCountedInHours) {
  for (const auto& [seconds, shown] : {std::pair{101 * 3600, "100:59:59"}, {1'000 * 3600, "999:59:59"}}) {
    OnMap player(5);
    GrantUnlimitedSeconds(seconds);
    player.Wait(0.5);
    EXPECT_EQ(player.Reads("Canvas/LifesUnlimited/Image/LifesTimerUnlimited"), shown);
    // Hours take three digits here instead of turning into days, so the longer text must still fit
    // its box.
    EXPECT_TRUE(std::ranges::all_of(ShownTexts(), &ShownText::fits));
  }
}

TEST(Map, TheBackKeyClosesAPopupAndThenLeavesForTheMenu) {
  OnMap player(5);
  // Waits for the popup to come first, so that Settle has one to close with the back key. The
  // scene is still the map after that; the next press finds no popup and leaves.
  player.Until("MenuPlay");
  player.Settle();
  EXPECT_THAT(ShownPopups(), IsEmpty());
  EXPECT_EQ(SceneName(), "map");
  player.Escape();
  player.AwaitScene("menu");
}

TEST(MapArrival, RewardGamesOpenInTurnAtTheirLevels) {
  const struct {
    int won, before, after;
  } kCases[] = {{40, 0, 1}, {41, 0, 0}, {40, 2, 2}, {140, 2, 3}, {140, 1, 3}, {250, 2, 2}};
  // An odd number means that a reward game is running, an even one that none is. Level 40 starts
  // the first and level 140 the second, which also takes over from a first one still running (1
  // becomes 3). Level 41 starts nothing, so a level that was passed by isn't made up for.
  for (const auto& [won, before, after] : kCases) {
    SCOPED_TRACE(fmt::format("level {}, number {}", won, before));
    OnMap player(won, [before] {
      Prefs().SetInt(key::kFirstPlay, 6);
      Prefs().SetInt(key::kRewardGameNumber, before);
    });
    player.Wait(0.2);
    EXPECT_EQ(Prefs().GetInt(key::kRewardGameNumber), after);
    EXPECT_EQ(player.Sees("Canvas/RewardGame"), after % 2 == 1);
  }
}

TEST(MapArrival, EveryFifthRunStartsACrownStreak) {
  for (const auto [run, step] : {std::pair{4, 0}, {10, 1}}) {
    // The launch itself counts as a run, so one less is stored: 9 makes this the tenth.
    OnMap player(16, [run] { Prefs().SetInt(key::kSession, run - 1); });
    player.Wait(1.5);
    EXPECT_EQ(Prefs().GetInt(key::kCrownNumber), step);
    EXPECT_EQ(player.Sees("CrownGameButton"), step == 1);
  }
}

// After a win the star bank offers the next level once its new stars have landed, or at once when there are
// none: either way just before the crown's popup is due. The level waits until that has been seen.
TEST(MapArrival, TheCrownPopupComesBeforeTheNextLevel) {
  for (const int starsBefore : {2, 3}) {
    SCOPED_TRACE(starsBefore);
    Winner player(41, Saved({{key::kSession, 9}, {key::kCrownNumber, 2}, {MainStarsKey(41), starsBefore}}));
    player.Press("MenuComplete/Image/Next", kEndingSeconds);
    player.AwaitScene("map");
    bool levelFirst = false;
    player.Await("the crown's popup", [&] {
      // Remembered across the checks, because a level's popup that came up and was replaced by the
      // crown's would be gone by the end.
      levelFirst = levelFirst || player.Sees("MenuPlay");
      return player.Sees("CrownPopup");
    });
    EXPECT_FALSE(levelFirst);
    player.Wait(2);
    EXPECT_THAT(ShownPopups(), ElementsAre("CrownPopup"));
    player.Press("CrownPopup/Image/Close");
    player.Until("MenuPlay/Image/Next");
    EXPECT_EQ(ChosenLevel(), 42);
  }
}

// The crown's popup comes in front when it is due, over a level that the player has chosen meanwhile; a
// level's popup is back when it closes, and that level is the one that plays.
TEST(MapArrival, TheCrownPopupComesInFrontOfALevelThatThePlayerChose) {
  OnMap player(16, [] { Prefs().SetInt(key::kSession, 9); });
  player.Wait(1);
  // Level 15 rather than 17, the next to win, so that the checks below can tell the player's
  // choice from the level that the map would offer.
  player.Tap("Levels/Level15");
  player.Until("MenuPlay/Image/Next");
  player.Until("CrownPopup/Image/Close", 4);
  EXPECT_THAT(ShownPopups(), ElementsAre("CrownPopup"));
  player.Press("CrownPopup/Image/Close");
  player.Until("MenuPlay/Image/Next");
  EXPECT_EQ(player.Reads("MenuPlay/Image/Title"), "LEVEL 15");
  player.Press("MenuPlay/Image/Next");
  player.AwaitScene(scene::kGame);
  EXPECT_EQ(ChosenLevel(), 15);
}

// A win that fills the star bank tells of it on the arrival. That notice waits behind the crown's popup
// rather than taking its place a moment after it opened, and the level comes last.
TEST(MapArrival, TheFullStarBankWaitsBehindTheCrownPopup) {
  // Run 10 brings the crown's popup, and a star bank at 19 is filled by this win, so three popups
  // are due on one arrival: crown, bank, level.
  Winner player(41, Saved({{key::kSession, 9}, {key::kCrownNumber, 2}, {key::kStarBoxCount, 19}}));
  player.Press("MenuComplete/Image/Next", kEndingSeconds);
  player.AwaitScene("map");
  player.Until("CrownPopup/Image/Close");
  player.Wait(3);
  EXPECT_THAT(ShownPopups(), ElementsAre("CrownPopup"));
  player.Press("CrownPopup/Image/Close");
  player.Until("StarBoxTutorial2/Image/Open");
  player.Press("StarBoxTutorial2/Image/Close");
  player.Until("MenuPlay/Image/Next");
  EXPECT_EQ(ChosenLevel(), 42);
}

TEST(MapArrival, TheSaleButtonShowsWhileACampaignRunsAndOpensIt) {
  for (const auto [won, shown] :
       {std::pair{11, false}, {12, true}, {1409, false}, {1415, true}, {1421, false}}) {
    SCOPED_TRACE(won);
    OnMap player(won);
    // Closes what greets the player first; otherwise a popup could lie over the button.
    player.Settle();
    ASSERT_EQ(player.Sees("CampaignButton"), shown);
    if (!shown) continue;
    player.Press("CampaignButton");
    EXPECT_THAT(ShownPopups(), ElementsAre(won == 12 ? "Campaign_1" : "Campaign_2"));
  }
}

TEST(MapButtons, CrownAndRewardPopupsHideTheirTimersUntilClosed) {
  // Sets up both buttons at once: the tenth run starts a crown streak, and level 40 starts the
  // first reward game.
  OnMap player(40, [] {
    Prefs().SetInt(key::kFirstPlay, 6);
    Prefs().SetInt(key::kSession, 9);
  });
  player.Settle();
  const struct {
    const char *button, *popup, *timer, *next;
  } kCases[] = {{"CrownGameButton", "CrownPopup", "CrownGameButton/Timer", "MenuPlay"},
                {"RewardGame", "RewardPopup", "RewardGame/time/Timer", nullptr}};
  for (const auto& [button, popup, timer, next] : kCases) {
    SCOPED_TRACE(popup);
    ASSERT_TRUE(player.Sees(timer));
    player.Press(button);
    ASSERT_THAT(ShownPopups(), ElementsAre(popup));
    EXPECT_FALSE(player.Sees(timer));
    player.Press(fmt::format("{}/Image/Close", popup));
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees(timer));
    if (!next) {
      EXPECT_THAT(ShownPopups(), IsEmpty());
      continue;
    }
    // After the crown's popup comes the level that would raise the streak.
    EXPECT_THAT(ShownPopups(), ElementsAre(next));
    EXPECT_EQ(ChosenLevel(), 41);
    // Leaves the map clear for the next round, which expects its own popup to be the only one.
    player.Press("MenuPlay/Image/Close");
  }
}

TEST(MapArrival, OneOfferARunAndThenTheNextLevelToWin) {
  for (const auto [buyer, offer] : {std::pair{0, "StarterPack"}, {1, "BestDeal"}}) {
    OnMap player(16, [buyer] {
      // Makes this the sixteenth run, which brings an offer but no crown streak, as 16 is not a
      // multiple of five.
      Prefs().SetInt(key::kSession, 15);
      Prefs().SetInt(key::kBuyer, buyer);
      Prefs().SetInt(key::kOpenLevel, 1);
    });
    player.Wait(3);
    ASSERT_THAT(ShownPopups(), ElementsAre(offer));
    player.Press(fmt::format("{}/Image/Close", offer));
    player.Until("MenuPlay");
    EXPECT_EQ(ChosenLevel(), 17);

    // Comes to the map again within the same run: the offer has been made, so the next level opens
    // straight away.
    LoadScene("map");
    player.Wait(5);
    EXPECT_THAT(ShownPopups(), ElementsAre("MenuPlay"));
  }
}

}  // namespace
}  // namespace glimtor
