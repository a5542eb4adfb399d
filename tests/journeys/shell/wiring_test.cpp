// What the scenes' buttons and labels are tied to.

#include "engine/ui/controls.h"
#include "game/common/common.h"
#include "game/ui/windows_manager.h"
#include "journeys/shell/endings.h"
#include "support/in_level.h"

namespace glimtor {
namespace {

void ExpectEveryButtonIsBound(Node object) {
  // Buttons that cannot be pressed are passed over, but the walk still goes on to their children,
  // so a live button below a dead one is found.
  if (const Ref<Button> button = object->Find<Button>(); button && button->IsInteractable())
    EXPECT_TRUE(button->onClick.HasListeners()) << object->Path();
  for (const Node child : object->Children()) ExpectEveryButtonIsBound(child);
}

TEST(Wiring, EveryButtonOfEverySceneDoesSomething) {
  for (const std::string_view name : {scene::kMenu, scene::kMap, scene::kRewardMap, scene::kGame}) {
    SCOPED_TRACE(name);
    // A new player for each scene, so that nothing left by one scene can bind or hide a button in
    // the next.
    Player player;
    player.HasWonLevels(59);
    player.Start(name);
    for (const Node root : Roots()) ExpectEveryButtonIsBound(root);
  }
}

TEST(Wiring, TheGameOverScreenSellsLivesOnlyWhileOneIsMissingAndOffersNoAdsOnce) {
  InLevel player({"1 1 3"}, {.launcher = BallColor::red, .shots = 1});
  player.ShootAtAngle(70);
  player.Press("MenuPreGameOver/Image/Close", 20);
  player.Until("MenuGameOver");
  // Lives are full here, so the press has to fail, and it is given one second to do so.
  EXPECT_THROW(player.Press("MenuGameOver/Lifes/AddLife", 1), std::exception);
  // Changed while the screen is open: the same button must now work, so it has to follow the
  // stored number and not the one at opening.
  Prefs().SetInt(key::kLifes, 2);
  player.Press("MenuGameOver/Lifes/AddLife");
  player.Press("LiveShop/Image/Close");

  player.Press("MenuGameOver/Image/NoAds");
  player.Until("RemoveAdsShop");
  // Stored while the shop lies over the screen, so NoAds has to be gone when the player returns to
  // it.
  Prefs().SetInt(key::kRemoveAds, key::kYes);
  player.Escape();
  player.Until("MenuGameOver");
  EXPECT_FALSE(player.Sees("NoAds"));
}

TEST(Wiring, EscapeClosesTheWindowsOfTheMap) {
  for (const std::string_view name :
       {"MenuPlay", "Tutorial", "LiveShop", "LiveReward", "GemsShop", "RemoveAdsShop", "StarterPack",
        "BestDeal", "SpecialOffer", "ExclusiveOffer", "Campaign_1", "Subscription", "SubscriptionPopup",
        "CrownPopup", "RewardPopup", "LevelBoxPopup", "ConnectNowPopup", "NewLevels", "NewLevels2"}) {
    SCOPED_TRACE(name);
    Player player;
    player.HasWonLevels(59);
    player.Start(scene::kMap);
    // Queued by name, so each window can be tried without the conditions that normally bring it
    // up. The assertion below makes sure that it was open before Escape gets the credit for
    // closing it.
    QueuePopup(name, DontWait);
    player.Wait(0.4);
    ASSERT_TRUE(IsShownInCanvas(name));
    player.Escape();
    // Escape may close the window but must go no further, so the player still has to be on the
    // map.
    EXPECT_TRUE(OnMainMap());
    EXPECT_FALSE(IsShownInCanvas(name));
  }
}

TEST(Wiring, ClosingTheCoinShopOffersTheSubscriptionOncePerRun) {
  Player player;
  player.HasWonLevels(59);
  Prefs().SetInt(key::kSession, 8);
  player.Start(scene::kMap);
  player.Wait(kArrivalSeconds);
  // The second round repeats the same presses in the same run and must bring no offer.
  for (const bool offered : {true, false}) {
    while (!ShownPopups().empty()) player.Escape();
    player.Press("Canvas/Gems/AddGems");
    player.Press("GemsShop/Image/Close");
    player.Wait(0.5);
    EXPECT_EQ(IsShownInCanvas("Subscription"), offered);
  }
}

TEST(Wiring, ALessonIsListedAsTheTutorialWindow) {
  Player player;
  player.HasWonLevels(2);
  Prefs().SetInt(key::kOpenLevel, 3);
  player.Start(scene::kGame);
  player.Until("Lesson");
  // The object on screen is called Lesson, but the list of popups has to give the window's name,
  // GameTutorial.
  EXPECT_THAT(ShownPopups(), testing::ElementsAre("GameTutorial"));
}

}  // namespace
}  // namespace glimtor
