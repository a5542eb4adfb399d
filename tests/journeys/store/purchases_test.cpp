/*
 * Buys the products of the coin shop and the offer windows, and checks what the player holds
 * afterwards against a table. Shopper begins with no coins and no boosters, so Holdings can be
 * compared directly with the goods of one purchase. Other tests break the course between the
 * charge, the grant and the finish reported to the store, by a kill, a late delivery or a mark set
 * by hand, and demand that the goods are granted exactly once. The rest follow failed purchases
 * back to the shop and turn the pages of its bundles.
 */
#include "journeys/store/shopper.h"

namespace glimtor {
namespace {

// One purchase and its outcome. The tiers are the values of kBuyer before and after it, hours are
// hours of unlimited lives, and removeAds is the value expected under kRemoveAds, not a yes or no.
struct Deal {
  const char* window;  // Null in the coin shop.
  const char* item;
  int tierBefore, coins, colorBalls, fireBalls, hours, removeAds, tierAfter;
};

// The tier after a purchase cannot be read off its coins: XXL lifts 0 to 3, while Extra, with more
// coins, leaves 2 at 2. No row lowers the tier.
constexpr Deal kDeals[] = {{nullptr, "Small", 0, 40, 0, 0, 0, 0, 1},
                           {nullptr, "Medium", 0, 100, 0, 0, 2, 0, 1},
                           {nullptr, "Large", 3, 250, 0, 0, 0, 5, 3},
                           {nullptr, "XL", 1, 600, 0, 0, 2, 5, 2},
                           {nullptr, "XXL", 0, 1500, 0, 0, 4, 5, 3},
                           {nullptr, "Extra", 2, 2500, 0, 0, 6, 5, 2},
                           {nullptr, "Super", 3, 3500, 0, 0, 8, 5, 4},
                           {nullptr, "RemoveAds", 0, 0, 0, 0, 0, 5, 0},
                           {nullptr, "tiny", 0, 60, 1, 1, 0, 0, 1},
                           {nullptr, "standard", 1, 250, 1, 2, 4, 0, 2},
                           {nullptr, "big", 2, 1500, 2, 2, 6, 0, 3},
                           {nullptr, "huge", 3, 3500, 2, 3, 8, 0, 4},
                           {nullptr, "mega", 4, 7000, 4, 4, 12, 0, 4},
                           {"StarterPack", "Image", 0, 40, 1, 4, 0, 0, 1},
                           {"SpecialOffer", "Image", 0, 250, 1, 2, 4, 0, 2},
                           {"BestDeal", "Image", 1, 250, 0, 1, 2, 0, 2},
                           {"ExclusiveOffer", "Image", 1, 3500, 2, 3, 8, 0, 1},
                           {"Campaign_1", "Image", 0, 200, 3, 3, 4, 0, 2},
                           {"Campaign_2", "Image", 0, 600, 5, 5, 6, 0, 2},
                           {"Campaign_3", "Image", 0, 600, 5, 5, 6, 0, 2},
                           {"Campaign_4", "Image", 0, 1500, 6, 6, 12, 0, 2}};

// The goods of the "standard" row in kDeals, with its 4 hours written as 14400 seconds. The two
// have to change together.
constexpr Goods kStandardBundle{.coins = 250, .unlimitedSeconds = 4 * 3600, .colorBalls = 1, .fireBalls = 2};

TEST(Purchase, EveryProductGivesWhatItsRowSays) {
  for (const Deal& deal : kDeals) {
    // "StarterPack" gives "StarterPack/Image/Buy", and a null window with "Small" gives
    // "Small/Buy".
    const std::string button =
        deal.window ? fmt::format("{}/Image/Buy", deal.window) : fmt::format("{}/Buy", deal.item);
    SCOPED_TRACE(button);
    // The tier has to be stored before the map loads, so it goes in through the prepare step of
    // Shopper.
    Shopper player(20, Saved({{key::kBuyer, deal.tierBefore}}));
    deal.window ? QueuePopup(deal.window, DontWait) : player.OpenShop();
    player.Buy(button);
    player.Wait(kFlyInSeconds);
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(Holdings(), (Goods{deal.coins, 0, deal.hours * 3600, deal.colorBalls, deal.fireBalls}));
    EXPECT_EQ(Stored(key::kRemoveAds), deal.removeAds);
    EXPECT_EQ(Stored(key::kBuyer), deal.tierAfter);
    EXPECT_EQ(player.Count("store/finished"), 1);
    EXPECT_FALSE(IsAnyPopupOpen());
  }
}

// Nothing holds coins to what a player might earn: a purchase always counts in full.
TEST(Purchase, CoinsCountInFullBeyondAMillion) {
  Shopper player(20);
  // Ten short of a million, so the 40 coins of "Small" carry the count to 1,000,030, past the
  // change from six digits to seven.
  Prefs().SetInt(key::kGems, 999'990);
  player.OpenShop();
  player.Buy("Small/Buy");
  player.Wait(kFlyInSeconds);
  EXPECT_EQ(player.Coins(), 1'000'030);
  EXPECT_EQ(Stored(key::kGems), 1'000'030);
  // The longer number must still fit wherever it is shown.
  for (const ShownText& text : ShownTexts()) EXPECT_TRUE(text.fits) << text.path << ": " << text.text;
}

// The kills come after 0 to 30 frames one by one, then after 45, 60 and so on up to 450, which
// makes 59 runs with a new player in each.
TEST(Purchase, AKillAtAnyFrameLeavesItGrantedOnce) {
  // Each frame until the store has its answer, and then all through the fly-in.
  for (int frames = 0; frames <= 450; frames += frames < 30 ? 1 : 15) {
    SCOPED_TRACE(frames);
    Shopper player(20, Saved({{key::kBuyer, 1}}));
    player.OpenShop();
    player.Buy("standard/Buy");
    for (int i = 0; i < frames; ++i) player.Frame();
    player.Kill();
    // This first start has to complete whatever the kill cut off. The relaunch further down then
    // shows that the same purchase is not granted a second time.
    player.Start("map");
    player.Wait(kFlyInSeconds);
    EXPECT_EQ(Holdings(), kStandardBundle);
    player.Relaunch("map");
    player.Wait(1);
    EXPECT_EQ(Holdings(), kStandardBundle);
  }
}

TEST(Purchase, DeliveredLateIsGrantedAtTheNextLaunch) {
  Shopper player(20, Saved({{key::kBuyer, 1}}), "late");
  player.OpenShop();
  player.Buy("standard/Buy");
  player.Wait(2);
  // While the delivery is outstanding the player is told neither of a success nor of a failure,
  // and holds nothing yet.
  EXPECT_FALSE(player.Sees("PurchaseStatus"));
  EXPECT_EQ(Holdings(), Goods{});
  player.Relaunch("map");
  player.Wait(1);
  EXPECT_EQ(Holdings(), kStandardBundle);
}

// As after a kill between the grant's commit and the answer to the store.
TEST(Purchase, GrantedBeforeIsOnlyFinished) {
  Shopper player(20, {}, "late");
  player.OpenShop();
  player.Buy("Small/Buy");
  player.Wait(1);
  // The first parameter of "charged" carries the transaction's name. Appended to
  // kGrantedTransaction it forms the key that marks this purchase as granted; without that mark
  // the relaunch would hand out the goods and the check below would fail.
  for (const auto& event : player.TakeEvents()) {
    if (event.name != "charged") continue;
    Prefs().SetInt(std::string(key::kGrantedTransaction) + std::get<std::string>(event.parameters[0].value),
                   1);
  }
  player.Relaunch("map");
  player.Wait(1);
  EXPECT_EQ(Holdings(), Goods{});
  // The store must still get its answer, although the player receives nothing this time.
  EXPECT_EQ(player.Count("store/finished"), 1);
}

// Expects the given line of the status window, closes the window and demands the shop behind it
// with nothing granted. It ends in the open shop, so a caller can press the next product at once.
void ExpectWayBackFrom(Shopper& player, const char* line) {
  player.Until(line, 2);
  player.Press("PurchaseStatus/Image/Close");
  player.Until("Canvas/GemsShop", 1);
  EXPECT_EQ(Holdings(), Goods{});
}

TEST(Purchase, CancelledOrOfflineGivesNothing) {
  Shopper player;
  player.OpenShop();
  player.Press("Small/Buy");
  player.Press("System/Store/Cancel");
  ExpectWayBackFrom(player, "PurchaseStatus/Image/Failed");
  // Switched off in the middle of the run, after a first purchase has already been tried.
  player.Service({"network", "off"});
  player.Press("Small/Buy");
  ExpectWayBackFrom(player, "PurchaseStatus/Image/Offline");
}

TEST(Purchase, WithTheStoreDownFailsAtOnce) {
  Shopper player(20, {}, "down");
  player.OpenShop();
  // No confirmation follows: the failure has to come from this press alone.
  player.Press("Small/Buy");
  ExpectWayBackFrom(player, "PurchaseStatus/Image/Failed");
}

TEST(RemoveAds, LeadsToTheCompleteScreenOnlyAfterAWin) {
  {
    // The inner block ends this player before the Loser is created, so the two do not exist at the
    // same time.
    Winner player(133);
    player.Press("RemoveAdsShop/Image/Buy", kEndingSeconds);
    player.Press("System/Store/Confirm");
    player.Until("Canvas/MenuComplete", 2);
  }
  Loser player(60);
  // The shop lies over the offer of the lost level here, and the purchase must lead back to that
  // offer instead of the complete screen.
  QueuePopup("GemsShop", DontWait);
  player.Press("RemoveAds/Buy");
  player.Press("System/Store/Confirm");
  player.Wait(1);
  EXPECT_TRUE(AreAdsRemoved());
  EXPECT_TRUE(player.Sees("Canvas/MenuPreGameOver"));
}

TEST(CoinShop, BundlesTurnByASwipeButNotByASlowShortDrag) {
  Shopper player;
  player.OpenShop();
  // Moves the finger 210 to the left in seven steps of 30. The pause before the release is the
  // sole difference between the two drags.
  const auto drag = [&](double pause) {
    player.Touch(TouchPhase::kDown, {450, 350});
    for (float x = 420; x >= 240; x -= 30) player.Touch(TouchPhase::kMove, {x, 350});
    player.Wait(pause);
    player.Touch(TouchPhase::kUp, {240, 350});
    player.Wait(1.5);
  };
  const float middle = InCanvas("GemsShop")->Position().x;
  // The slow drag goes first because it must leave "tiny" in the middle, from where the quick one
  // turns to "standard".
  drag(0.5);
  EXPECT_NEAR(Resolve("Content/tiny")->Position().x, middle, 0.01);
  drag(0);
  EXPECT_NEAR(Resolve("Content/standard")->Position().x, middle, 0.01);
}

TEST(CoinShop, TheArrowThatWouldLeadPastTheLastBundleIsGrey) {
  Shopper player;
  player.OpenShop();
  const auto canPress = [](std::string_view arrow) { return CanPress(fmt::format("Banner1/{}", arrow)); };
  EXPECT_FALSE(canPress("Previous"));
  // Four presses lead through the five bundles, from "tiny" to "mega".
  for (int page = 1; page < 5; ++page) {
    ASSERT_TRUE(canPress("Next")) << page;
    player.Press("Banner1/Next");
    EXPECT_TRUE(canPress("Previous"));
  }
  // Lets the slide come to rest before the position is measured.
  player.Wait(1);
  EXPECT_NEAR(Resolve("Content/mega")->Position().x, InCanvas("GemsShop")->Position().x, 0.01);
  EXPECT_FALSE(canPress("Next"));
}

}  // namespace
}  // namespace glimtor
