/*
 * Works the tester's panel and the debug GUI as a tester would, and reads the effect from storage
 * or from the running game. Most tests unlock the panel, go to a scene and open a tab there before
 * pressing a cheat. Some cheats close the panel or change the scene, which is why tabs are opened
 * again between the steps. The checks look past the plain effect to its limits: bounds of stocks,
 * refused numbers, the level after the last one, and what outlasts a scene change or a clearing.
 */
#include "engine/storage/phrase_book.h"
#include "engine/ui/controls.h"
#include "game/level/game_play.h"
#include "game/progress/init_script.h"
#include "game/progress/level_unlock_manager.h"
#include "game/progress/levels_map.h"
#include "journeys/testpanel/tester.h"

namespace glimtor {
namespace {

// Gives 0 for a level without stored stars, which the checks just past the last completed level
// rely on.
int StarsOf(int level) { return Prefs().GetInt(MainStarsKey(level)); }

TEST(Cheats, ChangeTheStocksWithinTheirBounds) {
  Tester tester;
  tester.UnlockAndGoTo(scene::kMap);
  tester.OpenTab("MapGeneric");
  // While the panel is open the map beneath it must not take clicks.
  EXPECT_FALSE(LevelsMap::GetIsClickEnabled());
  tester.Press("Add500Gems");
  // The player already held 5.
  EXPECT_EQ(tester.Coins(), 505);
  tester.Press("ResetGemsCount");
  EXPECT_EQ(tester.Coins(), 0);
  // Six presses against at most five lives: the sixth has to leave the count at its bound, here 0
  // and below 5.
  for (int i = 0; i < 6; ++i) tester.Press("Detract1Lifes");
  EXPECT_EQ(tester.Lives(), 0);
  for (int i = 0; i < 6; ++i) tester.Press("Add1Lifes");
  EXPECT_EQ(tester.Lives(), 5);

  Prefs().SetInt(key::kBuyer, 3);
  tester.Press("InAppClear");
  tester.Frame();
  EXPECT_EQ(Prefs().GetInt(key::kBuyer), 0);
  // InAppClear leaves the panel closed and the map clickable, so the tab has to be opened again
  // for the next cheat.
  EXPECT_TRUE(LevelsMap::GetIsClickEnabled());
  tester.OpenTab("MapGeneric");
  tester.Press("PlayerPrefsClear");
  EXPECT_FALSE(Prefs().HasKey(key::kLastOpenedLevel));
}

TEST(Cheats, GiveStarsOnlyForNumbersOfTheGame) {
  Tester tester(5);
  tester.UnlockAndGoTo(scene::kMap);
  tester.OpenTab("MapGeneric");
  // Enter first wipes a field with 12 backspaces, enough for the ten digits of the longest entry.
  // The empty level therefore really is tested as empty.
  const auto complete = [&](const char* level, const char* stars) {
    tester.Enter("MapSection/Level", level);
    tester.Enter("MapSection/Stars", stars);
    tester.Press("CompleteXLevels");
  };
  // The refused entries are text, nothing, numbers outside the levels, one too large for a 32-bit
  // int, star counts above 3 or below 0, and a number with a letter behind it.
  for (const auto& [level, stars] : {std::pair{"x", "2"},
                                     {"", "2"},
                                     {"0", "2"},
                                     {"2005", "2"},
                                     {"9999999999", "2"},
                                     {"9", "4"},
                                     {"9", "-1"},
                                     {"9", "2x"}}) {
    complete(level, stars);
    // Level 1 starts with 3 stars, so an accepted entry with 2 stars would show as a 2 here.
    EXPECT_EQ(StarsOf(1), 3) << level << ", " << stars;
  }
  complete("9", "2");
  // Completing sets the stars even where the player had more: level 1 falls from 3 to 2, level 9
  // gets its 2, and level 10 stays untouched.
  EXPECT_EQ(std::tuple(StarsOf(1), StarsOf(9), StarsOf(10)), std::tuple(2, 2, 0));
  tester.Press("CompleteAllLevels");
  EXPECT_EQ(std::pair(StarsOf(kMainLevelCount), StarsOf(kMainLevelCount + 1)), std::pair(2, 0));
  tester.Press("ClearAllProgress");
  EXPECT_EQ(StarsOf(1), 0);
}

TEST(Cheats, OpenAStageThatIsNotDueForGood) {
  Tester tester;
  // Twenty years back, and before the map loads, so that the next stage is not due when its gate
  // is worked out.
  tester.Away(-20 * 365 * 86400.0);
  tester.UnlockAndGoTo(scene::kMap);
  tester.Wait(2);
  ASSERT_FALSE(LevelUnlockManager::instance->isDateReached());
  const int gate = LevelUnlockManager::instance->GetTotalLevel();
  tester.OpenTab("MapGeneric");
  tester.Press("OpenNextStage");
  // Loading the map anew proves that the opening was stored. The gate must then stand 12 levels
  // further on.
  tester.GoTo(scene::kMap);
  tester.Wait(2);
  EXPECT_EQ(LevelUnlockManager::instance->GetTotalLevel(), gate + 12);
}

TEST(Cheats, OpenEachGiftAndEachOffer) {
  Tester tester;
  tester.UnlockAndGoTo(scene::kMenu);
  for (const char* gift : {"OpenStarBox", "OpenLevelBox", "OpenLuckyWheelBig"}) {
    // The gift before this one ended on its claim screen, so the map is loaded again to reach the
    // panel.
    tester.GoTo(scene::kMap);
    tester.OpenTab("MapGeneric");
    tester.Press(gift);
    tester.Until("Canvas/Claimscreen", 1);
  }
  tester.GoTo(scene::kMap);
  for (const auto& [id, window] : {std::pair{"301_starter", "StarterPack"},
                                   {"304_exclusive", "ExclusiveOffer"},
                                   {"603_campaign", "Campaign_3"}}) {
    tester.OpenTab("MapGeneric");
    tester.Press("OpenCampaignsPopup");
    tester.Press(std::string("CampaignPopup/") + id);
    EXPECT_TRUE(IsShownInCanvas(window));
  }
}

TEST(Cheats, ScheduleTheLifeNoticeAndCallOffTheRewardGameOne) {
  Tester tester(40);
  tester.UnlockAndGoTo(scene::kMap);
  tester.Wait(1);
  // Without a reward game notice already in place, cancelling it would prove nothing.
  ASSERT_EQ(Prefs().GetInt(key::kRewardNot), key::kYes);
  // Drops the events so far, so that a notice scheduled on the way to the map is not taken for the
  // one from the cheat.
  tester.TakeEvents();
  tester.OpenTab("MapGeneric");
  tester.Press("PushAdd");
  tester.Press("rewardGameNot_cancel");
  EXPECT_THAT(tester.TakeEventNames(),
              testing::IsSupersetOf({"notifications/schedule", "notifications/cancel"}));
  EXPECT_EQ(Prefs().GetInt(key::kRewardNot), 0);
}

TEST(Cheats, MoveTheCountOfRunsOnWhichTheOffersWait) {
  Tester tester;
  tester.UnlockAndGoTo(scene::kMap);
  tester.OpenTab("MapGeneric");
  const int runs = Prefs().GetInt(key::kSession);
  tester.Press("TestSessions");
  tester.Frame();
  EXPECT_EQ(tester.Reads("SessionText"), fmt::format("Runs: {}", runs + 1));
  // Brings the count back to 1 from the raised number.
  tester.Press("S_f_rla");
  EXPECT_EQ(Prefs().GetInt(key::kSession), 1);
}

TEST(Cheats, EndALevelEitherWay) {
  for (const auto& [cheat, screen] :
       {std::pair{"GameWin", "MenuComplete"}, {"GameOver", "MenuPreGameOver"}}) {
    Tester tester(59);
    // With ads removed no interstitial can come between the end of the level and the screen
    // awaited.
    Prefs().SetInt(key::kRemoveAds, key::kYes);
    tester.UnlockAndGoTo(scene::kGame);
    tester.Ready();
    tester.OpenTab("GameGeneric");
    tester.Press(std::string("GameSection/") + cheat);
    tester.Until(screen);
  }
}

// Presses the buttons of both sections in three scenes, whether or not they suit the scene. It
// checks no results: it passes when no press throws.
TEST(Cheats, NoneFaultsInASceneThatItIsNotFor) {
  Tester tester;
  tester.UnlockAndGoTo(scene::kMenu);
  for (const auto scene : {scene::kMenu, scene::kGame, scene::kRewardMap}) {
    for (const char* tab : {"Map", "Game"}) {
      tester.GoTo(scene);
      for (const Node key :
           Require(fmt::format("TestManager/Panel/Image/Sections/{}Section", tab))->Children()) {
        // The sections also hold children that are not buttons, such as entry fields.
        if (!key->Find<Button>()) continue;
        // Some cheats close the panel, so it is opened again when the next button needs it.
        if (!tester.Sees("TestManager/Panel")) tester.PressDebug("Show Quorbix Test");
        tester.Press(std::string(tab) + "Generic");
        tester.Press(key->Path());
        // A popup or question left open would cover the buttons still to be pressed.
        if (tester.Sees("CampaignPopup")) tester.ClosePanel();
        if (tester.Sees("ConfirmationView")) tester.Press("YesButton");
      }
    }
  }
}

TEST(Cheats, LanguageLastsUntilTheStartScreen) {
  Tester tester;
  tester.UnlockAndGoTo(scene::kMap);
  tester.OpenTab("LanguageGeneric");
  tester.Press("LanguageSection/German");
  EXPECT_EQ(tester.Reads("ActiveLanguage"), "Active Language: German");
  tester.GoTo(scene::kGame);
  EXPECT_EQ(Phrases().Language(), "German");
  tester.GoTo(scene::kMenu);
  EXPECT_EQ(Phrases().Language(), "English");
}

TEST(PurchaseSelfTest, FindsEveryTotalRightWhateverThePlayerHeld) {
  Tester tester;
  // Boosts held beforehand must not disturb the totals that the self-test compares.
  Prefs().SetInt(key::kFireBallBoost, 7);
  tester.UnlockAndGoTo(scene::kMap);
  tester.OpenTab("MapGeneric");
  // The second round starts from the goods of the first and must still arrive at the same totals.
  for (int round = 0; round < 2; ++round) {
    tester.Press("MapGeneric");
    tester.Press("InAppTest");
    EXPECT_EQ(tester.Reads("Button - Text Difference/Text"),
              "Toplam para: OK\n\nToplam can: OK\n\nToplam colorball: OK\n\nToplam fireball: OK");
    // The sum of the coins in the kDeals table of the purchase tests; the 94 hours below are the
    // sum of its hours. The 5 coins held before are not in it, so the count starts from nothing in
    // both rounds.
    EXPECT_EQ(tester.Coins(), 27740);
    EXPECT_NEAR(InitScript::RestLifeTimer3.Left(), 94 * 3600, 1);
  }
}

TEST(DebugPanels, ServeTheMainMapAndItsLevels) {
  Tester tester(59);
  tester.UnlockAndGoTo(scene::kMap);
  tester.PressDebug("Change Language (English)");
  tester.PressDebug("PORTUGUES");
  tester.PressDebug("Hide Change Language");
  tester.PressDebug("Show API tests");
  tester.PressDebug("Level number:");
  // The backspace removes the one digit in the field, which leaves 70.
  tester.Type("\b70");
  tester.PressDebug("Stars count:");
  // A letter is not taken as a star count: level 70 still gets 3 stars.
  tester.Type("x");
  tester.PressDebug("Complete 70 level");
  EXPECT_EQ(std::pair(StarsOf(70), StarsOf(71)), std::pair(3, 0));
  tester.PressDebug("StarBoxCount ++");
  EXPECT_EQ(Prefs().GetInt(key::kStarBoxCount), 1);
  tester.PressDebug("Preferences CLEAR ALL");
  EXPECT_EQ(StarsOf(1), 0);
  // The chosen language outlasts the clearing of the other preferences.
  EXPECT_EQ(Prefs().GetString(key::kGameLanguage), "Portuguese");

  // The clearing took the won levels with it, so they are needed again before the game scene.
  tester.HasWonLevels(59);
  tester.GoTo(scene::kGame);
  tester.Ready();
  tester.PressDebug("Show API tests");
  tester.PressDebug("Fireball Add");
  EXPECT_EQ(InitScript::Instance->FireBallBoost, 10);
  tester.PressDebug("Game Win");
  EXPECT_TRUE(GamePlay::Instance->winStarted);
}

TEST(DebugPanels, ServeTheStartScreenAndTheRewardMap) {
  Tester tester;
  tester.UnlockAndGoTo(scene::kMenu);
  tester.PressDebug("Show Change Languages");
  EXPECT_FALSE(CanPress("Debug/GERMAN"));
  tester.PressDebug("KOREAN");
  EXPECT_EQ(Phrases().Language(), "Korean");

  Prefs().SetInt(key::kRewardLevels, key::kYes);
  Prefs().SetInt(key::kRewardGameNumber, 1);
  tester.GoTo(scene::kRewardMap);
  tester.PressDebug("Change Reward Game Number");
  tester.PressDebug("Reward Game Number:");
  tester.Type("\b7");
  tester.PressDebug("RG Number 7");
  // The 7 is brought down to 4.
  EXPECT_EQ(RewardGameNumber(), 4);
  tester.PressDebug("Hide RewardGameNumber");
  tester.PressDebug("Show API tests");
  tester.PressDebug("Complete all  levels");
  EXPECT_EQ(Prefs().GetInt(RewardStarsKey(10)), 3);
  // Completing stops after the tenth level and leaves no key for an eleventh.
  EXPECT_FALSE(Prefs().HasKey(RewardStarsKey(11)));
}

}  // namespace
}  // namespace glimtor
