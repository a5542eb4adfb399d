/*
 * Drives the game through simulated players and checks how rewards fly in: which portions reach
 * the totals and when, what the flying icons and labels may cover, and what is left after a kill,
 * a scene change or the end of the caller. Tasks from Crediting() are expected to raise the stored
 * totals, while those from Showing() are mostly display. Checks on totals compare Holdings() with
 * an expected Goods, and Owed() tells what is still to be paid. The overlap tests share
 * FollowFlyIn(), which samples the flying labels and icons against the windows beneath.
 */
#include <set>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/flyin/in_out_manager.h"
#include "game/flyin/in_out_manager_new.h"
#include "game/flyin/screen_centre.h"
#include "game/ui/windows_manager.h"
#include "holdings.h"
#include "support/in_level.h"

namespace glimtor {
namespace {

using testing::ElementsAre;

// Each test begins on the map with coins and boosters at zero, so expected totals can be written
// as plain sums of what the test itself grants.
class FlyIns : public testing::Test {
 protected:
  FlyIns() {
    player.HasWonLevels(12);
    SettleOnMap(player);
  }

  // The instance is looked up on every call and not kept, so calls made after a Kill() and Start()
  // use whichever one is set then. It is dereferenced unchecked, so a scene that sets it must be
  // loaded.
  static InOutManagerNew& Crediting() { return *InOutManagerNew::instance; }
  static InOutManager& Showing() { return *InOutManager::instance; }

  /// By how much the coins rose at each landing.
  std::vector<int> Landings(Task entry) {
    std::vector<int> rises;
    // Read before the task is run, so that a rise in its very first step is counted too.
    int coins = player.Coins();
    const TaskHandle run = Crediting().Run(std::move(entry));
    player.Await("the fly-in's end", [&] {
      // std::exchange gives the old count and stores the new one, so going from 40 to 123 records
      // 83. The coins are compared before the run is tested for its end, which keeps a landing
      // that comes with the last step. Two landings between two checks would be recorded as one.
      if (const int now = player.Coins(); now != coins) rises.push_back(now - std::exchange(coins, now));
      return !run.IsRunning();
    });
    return rises;
  }

  Player player;
};

TEST_F(FlyIns, CoinsArrivePortionByPortion) {
  EXPECT_THAT(Landings(Crediting().ShopInout(40, 0, "Small")), ElementsAre(40));
  // 250 does not divide by three, and the last portion takes the remainder: 83 + 83 + 84.
  EXPECT_THAT(Landings(Crediting().ShopInout(250, 0, "Large")), ElementsAre(83, 83, 84));
  EXPECT_THAT(Landings(Crediting().BannerInout(250, 2, 0, 1, "best")), ElementsAre(125, 125));
  EXPECT_THAT(Landings(Crediting().ShopInout(7, 0, "Unheard of")), ElementsAre(7));
  EXPECT_THAT(Landings(Crediting().SubscritionGift()), ElementsAre(50));

  // The coins are 40 + 250 + 250 + 7 + 50 = 597. The banner brings two of the three hours and one
  // fire ball; the subscription's gift brings the other hour, three colour balls and three fire
  // balls.
  EXPECT_EQ(Holdings(), (Goods{.coins = 597, .unlimitedSeconds = 3 * 3600, .colorBalls = 3, .fireBalls = 4}));
  EXPECT_EQ(Owed(), Goods{});
  EXPECT_FALSE(player.Sees("CounterBar") || player.Sees("BoosterBar"));
}

/// How much of an object can be seen, through the fading of the objects above it.
float SeenOpacity(Node object) {
  float seen = 1;
  // Opacities multiply up the tree: a label at 0.5 under a parent at 0.5 is seen at 0.25, which
  // just fails the "> 0.25" test of the callers.
  for (; object; object = object->Parent()) seen *= object->Opacity();
  return seen;
}

Rect Bounds(Node object) { return Rect::Around(object->Position(), object->Size() * object->Scale()); }

/// The labels under `root` that can be seen just now.
std::vector<std::pair<std::string, Rect>> SeenLabels(Node root) {
  std::vector<std::pair<std::string, Rect>> labels;
  for (const Ref<Text>& text : root->AllInChildren<Text>()) {
    const Node object = text->Self();
    if (object->IsShown() && !text->Value().empty() && SeenOpacity(object) > 0.25f)
      labels.emplace_back(text->Value(), Bounds(object));
  }
  return labels;
}

/// The icons that the fly-ins move just now, by their pictures.
std::vector<Rect> FlyingIcons() {
  std::vector<Rect> icons;
  // Each direct child of the manager's object counts as one icon, and its fading is judged once
  // for all the pictures inside it.
  for (const Node icon : InOutManagerNew::instance->Self()->Children()) {
    if (!icon->IsShown() || SeenOpacity(icon) <= 0.25f) continue;
    for (const Ref<Image>& picture : icon->AllInChildren<Image>()) {
      if (picture->Self()->IsShown()) icons.push_back(Bounds(picture->Self()));
    }
  }
  return icons;
}

/// The labels of the windows under a fly-in, whose counters the icons fly to and lie elsewhere.
std::vector<std::pair<std::string, Rect>> LabelsUnder(std::initializer_list<const char*> windows) {
  std::vector<std::pair<std::string, Rect>> labels;
  for (const char* window : windows) {
    const Node root = Resolve(window);
    // A closed window is passed over, so the list may name windows that close while the fly-in is
    // still running.
    if (!root->IsShown()) continue;
    for (auto& label : SeenLabels(root)) labels.push_back(std::move(label));
  }
  return labels;
}

/// Follows a purchase's fly-in to its end, and checks every frame that no label or icon that flies lies
/// over another label. Gives the number of frames in which a flying label was seen.
int FollowFlyIn(Player& player, std::initializer_list<const char*> windows,
                std::set<std::string>* read = {}) {
  int framesWithLabels = 0;
  player.Await("the fly-in's end", [&] {
    // Taken once per check, so the pairwise test, the test against the windows and the end
    // condition all judge the same moment.
    const auto labels = SeenLabels(InOutManagerNew::instance->Self());
    framesWithLabels += labels.empty() ? 0 : 1;
    for (const auto& label : labels) {
      if (read) read->insert(label.first);
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
      // Starting at i + 1 compares each pair once and never a label with itself.
      for (std::size_t j = i + 1; j < labels.size(); ++j)
        EXPECT_FALSE(labels[i].second.Overlaps(labels[j].second))
            << labels[i].first << " " << labels[j].first;
    }
    for (const auto& [text, place] : LabelsUnder(windows)) {
      for (const auto& flying : labels)
        EXPECT_FALSE(place.Overlaps(flying.second)) << flying.first << " over " << text;
      for (const Rect& icon : FlyingIcons()) EXPECT_FALSE(place.Overlaps(icon)) << "an icon over " << text;
    }
    // Both conditions are needed: there may be no label in sight while goods are still owed, and
    // labels may linger after the last goods are paid. If neither holds anything at the first
    // check, the result is 0, which is why callers demand a minimum number of frames.
    return labels.empty() && Owed() == Goods{};
  });
  return framesWithLabels;
}

TEST_F(FlyIns, NothingThatFliesIsDrawnOverAnotherLabel) {
  for (const char* pack : {"XL", "XXL", "huge", "Medium"}) {
    SCOPED_TRACE(pack);
    player.Press("Canvas/Gems/AddGems");
    player.Press(fmt::format("{}/Buy", pack));
    player.Press("System/Store/Confirm");
    player.Wait(1);
    // What cannot be seen cannot be aimed at.
    for (const char* button : {"Small/Buy", "GemsShop/Image/Close", "Banners/Banner1/Next"})
      EXPECT_FALSE(CanPress(button)) << button;
    // Without the minimum, the overlap checks could pass simply because nothing was ever seen
    // flying.
    EXPECT_GT(FollowFlyIn(player, {"Canvas/GemsShop/Image", "Canvas/GemsShop/Banners"}), 30);
    // The next round starts from the map's AddGems button, so the shop has to be gone first.
    player.Await("the shop's end", [&] { return !player.Sees("GemsShop"); });
  }
}

// Uses a player of its own with 60 levels won, where the fixture would give 12.
TEST(FlyInsOverWindows, TheSubscriptionsGiftLeavesItsWelcomeToBeReadAfter) {
  Player player;
  player.HasWonLevels(60);
  SettleOnMap(player);
  player.Press("SubscriptionButton/Button");
  player.Press("Subscription/Image/FreeButton");
  player.Press("System/Store/Confirm");
  std::set<std::string> read;
  EXPECT_GT(FollowFlyIn(player, {"Canvas/SubscriptionPopup/Image"}, &read), 30);
  EXPECT_THAT(read, testing::IsSupersetOf({"+50", "1 hr", "+3"}));
  // Guards the singular: one hour must not be shown with the plural unit at any moment of the
  // flight.
  EXPECT_FALSE(read.contains("1 hrs"));
  player.Wait(0.5);
  EXPECT_TRUE(CanPress("SubscriptionPopup/Image/FreeButton/Button"));
  EXPECT_GT(SeenOpacity(Resolve("Canvas/SubscriptionPopup/Image")), 0.99f);
}

TEST_F(FlyIns, AKillAtAnyPointLeavesTheTotalsRight) {
  Goods expected;
  // Moves the kill on by 0.45 s each round, from the first frame to past eight seconds, to hit
  // different stages of the flight.
  for (double seconds = 0; seconds < 9; seconds += 0.45) {
    Crediting().Run(Crediting().BannerInout(250, 4, 1, 2, "standard"));
    // Lets one frame pass even in the round where the wait is zero.
    player.Frame();
    player.Wait(seconds);
    player.Kill();
    player.Start("map");
    // The save carries over between rounds, so the expectation grows with it: after three rounds
    // it is 750 coins, 12 hours, 3 colour balls and 6 fire balls. Whatever had not landed before
    // the kill must be there after the restart, and nothing may be paid twice.
    expected = {.coins = expected.coins + 250,
                .unlimitedSeconds = expected.unlimitedSeconds + 4 * 3600,
                .colorBalls = expected.colorBalls + 1,
                .fireBalls = expected.fireBalls + 2};
    ASSERT_EQ(Holdings(), expected) << "killed after " << seconds << " s";
  }
}

TEST_F(FlyIns, WhatIsOwedWaitsOutTheStartScreen) {
  Crediting().Run(Crediting().ShopInout(100, 2, "Medium"));
  Showing().startAnimationReward(1, 0, 0, 0);
  LoadScene(scene::kMenu);
  player.AwaitScene(scene::kMenu);
  // Goods credited while the menu is open must wait as well, together with those of the two
  // fly-ins that were cut short.
  Credit({.fireBalls = 2});
  EXPECT_EQ(Holdings(), Goods{});

  LoadScene(scene::kGame);
  player.AwaitScene(scene::kGame);
  // 100 coins from the shop and 1 from the rewarded showing make 101.
  EXPECT_EQ(Holdings(), (Goods{.coins = 101, .unlimitedSeconds = 7200, .fireBalls = 2}));
}

TEST_F(FlyIns, SlotsHoldIconsUntilTheyAreClaimed) {
  const Node tray = Require("Canvas")->AddChild("Tray");
  const Node first = tray->AddChild("Reward1", {-100, 200});
  const Node second = tray->AddChild("Reward2", {100, 200});
  // The test enters the debt itself, as the bag only describes what is to fly.
  Owe({.coins = 12, .fireBalls = 1});
  RewardBag bag{.startingPos = ScreenCentre() + Vec2{0, -3},
                .gem = 12,
                .bomb = 1,
                .targetPosition = tray,
                .bigGift = true};
  // No rise in coins is expected: the icons come to rest in the tray's slots and the goods stay
  // unpaid.
  EXPECT_THAT(Landings(Crediting().MainInoutFunction(bag)), ElementsAre());
  EXPECT_LT(Distance(second->Children().at(0)->Position(), second->Position()), 0.01f);

  bag.startingPos = ScreenCentre();
  bag.scaleTime = 0;
  // Landings() serves here only to wait for the end. This second run pays the goods and empties
  // the slot.
  Landings(Crediting().MainInoutFunction(bag));
  EXPECT_EQ(Holdings(), (Goods{.coins = 12, .fireBalls = 1}));
  EXPECT_TRUE(first->Children().empty());
}

TEST_F(FlyIns, ShowingPaysNothingButTheRewardedCoin) {
  const std::pair<int, const char*> labels[]{{106, "10 hrs"}, {6010, "10 mins"}, {3, "+3"}};
  for (const auto& [life, label] : labels) {
    Showing().startAnimation(0, life, 2, 0);
    // Joining both readings accepts the text in either label, but fails if the other one shows
    // something as well.
    EXPECT_EQ(player.Reads("LifePrize/Count") + player.Reads("LifePrize/Count (1)"), label);
    player.Await("the mask to go", [&] { return !player.Sees("FlyIn/Mask"); });
  }
  Showing().startAnimationReward(5, 0, 0, 0);
  // Pins the landing between 0.9 s and 1.1 s. One coin is paid although the first argument is 5.
  player.Wait(0.9);
  EXPECT_EQ(Holdings(), Goods{});
  player.Wait(0.2);
  EXPECT_EQ(Holdings(), Goods{.coins = 1});
}

TEST_F(FlyIns, ABoosterPrizeFadesOutBeforeItGoesAndIsWholeAgainNextTime) {
  const Node prize = Require("Canvas")->Child("FlyIn")->Child("FireballPrize");
  // The second round shows that the opacity is put back to 1, since the first leaves the same
  // object hidden and nearly transparent.
  for (int showing = 0; showing < 2; ++showing) {
    Showing().startAnimation(0, 0, 2, 0);
    player.Wait(0.5);
    EXPECT_EQ(prize->Opacity(), 1) << showing;
    player.Wait(0.4);
    EXPECT_TRUE(prize->IsShown());
    EXPECT_GT(prize->Opacity(), 0);
    EXPECT_LT(prize->Opacity(), 1);
    player.Await("the prize to go", [&] { return !prize->IsShown(); });
    EXPECT_LT(prize->Opacity(), 0.2f);
    player.Await("the mask to go", [&] { return !player.Sees("FlyIn/Mask"); });
  }
}

TEST_F(FlyIns, NothingStaysOnScreenWhenTheCallerCloses) {
  const Node row = Require("Canvas")->AddChild("Row");
  const Ref<Behaviour> caller = row->Add<Behaviour>();
  // The tasks belong to a behaviour on the row and not to the manager, so destroying the row takes
  // away their runner before a frame has passed. What they put on screen must still appear and
  // then clear itself away.
  caller->Run(Showing().FBLife(row));
  caller->Run(Showing().DailyReward("UnLimited", 15));
  row->Destroy();
  player.Frame();
  EXPECT_EQ(player.Reads("WheelFireball/Count"), "+15");
  EXPECT_TRUE(player.Sees("HeartIcon1(Clone)"));
  player.Wait(1.2);
  EXPECT_FALSE(player.Sees("FlyIn/Mask") || player.Sees("HeartIcon1(Clone)"));
}

TEST(BoosterLabel, ShowsForAWhileInALevel) {
  InLevel player({"3 3 1"});
  const Ref<InOutManager> flyIn = InOutManager::instance;
  for (const char* type : {"+5", "Aim"}) flyIn->Run(flyIn->boosterBuy(type));
  // The label must last beyond 1.8 s and be gone by 2 s.
  player.Wait(1.8);
  EXPECT_TRUE(player.Sees("PlusFiveLabel"));
  player.Wait(0.2);
  EXPECT_FALSE(player.Sees("PlusFiveLabel"));
}

}  // namespace
}  // namespace glimtor
