/*
 * Buys lives in the map's life shop and checks coins, lives, reports and layout. Each test builds
 * a Shopper, which stores lives and coins, starts on the map and opens the shop, so a case begins
 * with the shop on screen. Coins go at once while bought lives arrive later, and several tests
 * look at the state in between or after a wait. The layout tests measure the shop's nodes before
 * and after a life is gained.
 */
#include "game/progress/init_script.h"
#include "game/ui/animation_manager.h"
#include "support/player.h"

namespace glimtor {
namespace {

/// On the map, with the life shop open.
class Shopper : public Player {
 public:
  // The numbers are stored before Start so that the launch already finds them. The play menu
  // stands open on the map and has to be closed before the button for more lives is pressed.
  Shopper(int lives, int coins) {
    HasWonLevels(5);
    Prefs().SetInt(key::kLifes, lives);
    Prefs().SetInt(key::kGems, coins);
    Start("map");
    Press("MenuPlay/Image/Close");
    Press("Canvas/Lifes/AddLife");
  }
  void Buy(std::string_view button) { Press(fmt::format("LiveShop/Image/{}", button)); }
};

TEST(LifeShop, SellsLivesThatArriveWithTheirHearts) {
  const struct {
    const char* button;
    int lives, livesAfter, price;
  } cases[] = {{"BuyLife", 1, 3, 12}, {"BuyLife", 4, 5, 12}, {"BuyLife1", 0, 5, 20}};
  // Coins equal the price, so each purchase must end at 0. Two lives on top of 1 make 3, but on
  // top of 4 they stop at the full 5.
  for (const auto& [button, lives, livesAfter, price] : cases) {
    Shopper player(lives, price);
    player.Buy(button);
    EXPECT_EQ(player.Coins(), 0);
    // Already paid for, but the count still shows the old number until the hearts land.
    EXPECT_EQ(player.Lives(), lives);
    EXPECT_FALSE(player.Sees("LiveShop"));
    player.Wait(2);
    EXPECT_EQ(player.Lives(), livesAfter);
    // A second launch would show it if the same lives were granted again.
    player.Relaunch("map");
    EXPECT_EQ(player.Lives(), livesAfter) << "nothing is owed any more";
  }
}

TEST(LifeShop, LivesOnTheirWaySurviveAKillAndAChangeOfScene) {
  // Both roads leave right after the purchase, before the lives have arrived, and meet again in
  // the menu. There 1 + 2 = 3 lives must be found on the map.
  for (const bool kill : {true, false}) {
    Shopper player(1, 12);
    player.Buy("BuyLife");
    if (kill) {
      player.Kill();
      player.Start();
    } else {
      player.Escape();
      player.AwaitScene("menu");
    }
    player.Press("PlayMain");
    player.AwaitScene("map");
    EXPECT_EQ(player.Lives(), 3);
    EXPECT_EQ(player.Coins(), 0);
  }
}

TEST(LifeShop, SixHoursAreAddedToARunningPeriod) {
  Shopper player(2, 120);
  player.Buy("BuyLife2");
  EXPECT_EQ(Prefs().GetInt(key::kUnlimitedLifeTime), 6);
  player.Wait(1.5);
  // Opens the shop again directly, without going through the map's button.
  AnimationManager::OfCanvas()->BuyLifeShop_button();
  player.Buy("BuyLife2");
  // Two purchases of 6 hours make 43200 seconds; the 10 seconds of tolerance cover the time that
  // runs between them. The 120 coins pay for exactly two at 60 each.
  EXPECT_NEAR(InitScript::RestLifeTimer3.Left(), 12 * 3600, 10);
  EXPECT_EQ(player.Coins(), 0);
}

TEST(LifeShop, ReportsEachPurchaseWithItsPrice) {
  const struct {
    const char* button;
    int lives, price;
    const char* item;
  } cases[] = {{"BuyLife", 1, 12, "Sink_Lives2"},
               {"BuyLife1", 0, 20, "Sink_Lives5"},
               {"BuyLife2", 1, 60, "Sink_Lives_Infinite6hr"}};
  for (const auto& [button, lives, price, item] : cases) {
    Shopper player(lives, price);
    // Empties the events gathered during the launch, so that the next call returns those of the
    // purchase.
    player.TakeEvents();
    player.Buy(button);
    std::vector<std::string> reports;
    for (const auto& event : player.TakeEvents()) {
      if (event.ParametersJson().find("Sink_") != std::string::npos)
        reports.push_back(event.ParametersJson());
    }
    // ElementsAre with one matcher also fails on a second report. The quotes around the item keep
    // "Sink_Lives2" from matching a longer name.
    EXPECT_THAT(reports, testing::ElementsAre(testing::AllOf(testing::HasSubstr(fmt::format("\"{}\"", item)),
                                                             testing::HasSubstr(fmt::format(":{}", price)))))
        << button;
  }
}

TEST(LifeShop, TheTwoLivesGreyWhenALifeComingBackFillsThemUp) {
  Shopper player(4, 12);
  EXPECT_TRUE(CanPress("LiveShop/Image/BuyLife"));
  // Sixteen minutes bring back exactly one life, here the fifth. Two more lives then have no room,
  // while the unlimited hours can still be bought.
  player.Away(16 * 60);
  player.Wait(1);
  ASSERT_EQ(player.Lives(), 5);
  ASSERT_TRUE(player.Sees("LiveShop"));
  EXPECT_FALSE(CanPress("LiveShop/Image/BuyLife"));
  EXPECT_TRUE(CanPress("LiveShop/Image/BuyLife2"));
}

/// What the shop's layout makes of the lives: the timer's label, the refill, and where the timer stands.
std::tuple<bool, bool, Vec2> LayoutOf(const Player& player) {
  return {player.Sees("LiveShop/Image/Status/Next"), player.Sees("LiveShop/Image/BuyLife1"),
          Resolve("LiveShop/Image/Status/NextLife")->LocalPosition()};
}

TEST(LifeShop, LaysItselfOutAgainWhenALifeComesBack) {
  const Vec2 underLabel{41, 79}, alone{41, 110};
  const struct {
    int lives;
    // From 0 to 1 life only the refill goes. From 4 to 5 the label goes, and the timer moves up
    // from y 79 to 110 to stand alone.
    std::tuple<bool, bool, Vec2> before, after;
  } cases[] = {{0, {true, true, underLabel}, {true, false, underLabel}},
               {4, {true, false, underLabel}, {false, false, alone}}};
  for (const auto& [lives, before, after] : cases) {
    Shopper player(lives, 0);
    EXPECT_EQ(LayoutOf(player), before) << lives;
    player.Away(16 * 60);
    player.Wait(1);
    ASSERT_EQ(player.Lives(), lives + 1);
    ASSERT_TRUE(player.Sees("LiveShop"));
    EXPECT_EQ(LayoutOf(player), after) << lives;
  }
}

/// The gaps down the shop, in the panel's units: from the offers' buttons over the rows shown below them to
/// the friends' button, and from that to the panel's bottom edge.
std::vector<float> GapsDownTheShop(const Player& player) {
  // Positions are taken as centres, so half the scaled height leads to an edge.
  const auto top = [](const Node& object) {
    return object->Position().y + object->Size().y * object->Scale().y / 2;
  };
  const auto bottom = [](const Node& object) {
    return object->Position().y - object->Size().y * object->Scale().y / 2;
  };
  // The names must stay in order from top to bottom, because each gap is measured between
  // neighbours in this list. Hidden rows are left out, so the space they leave counts as part of a
  // gap.
  std::vector<Node> column{Resolve("LiveShop/Image/BuyLife2")};
  for (const char* name : {"BuyLife_back", "Video", "Tip", "AskFriends", "Login"}) {
    const std::string path = fmt::format("LiveShop/Image/{}", name);
    if (player.Sees(path)) column.push_back(Resolve(path));
  }
  const Node panel = Resolve("LiveShop/Image");
  std::vector<float> gaps;
  for (size_t i = 1; i < column.size(); ++i) gaps.push_back(bottom(column[i - 1]) - top(column[i]));
  // The last gap runs from bottom edge to bottom edge, since the panel encloses the button.
  gaps.push_back(bottom(column.back()) - bottom(panel));
  // Positions include the panel's scale; dividing by it lets the limits be given in layout units.
  for (float& gap : gaps) gap /= panel->Scale().y;
  return gaps;
}

TEST(LifeShop, AWatchedVideoLeavesNoEmptyRow) {
  // The rows under the offers lie at y -153 and -323; a row that stands alone sits between them.
  constexpr float kBetweenTheRows = -238;
  // The widest gap of the full layout, between the video and the tip, is 64.
  constexpr float kWidestGap = 70;
  for (const int lives : {0, 3, 4}) {
    SCOPED_TRACE(lives);
    Shopper player(lives, 0);
    player.Wait(0.5);
    const Vec2 centre = Resolve("LiveShop/Image")->Position();
    EXPECT_THAT(GapsDownTheShop(player), testing::Each(testing::Le(kWidestGap)));
    player.Buy("Video");
    player.Until("System/Ad/Close", 2);
    player.Wait(5.5);
    player.Press("System/Ad/Close");
    player.Await("the life", [&] { return player.Lives() == lives + 1; });
    EXPECT_FALSE(player.Sees("LiveShop/Image/Video"));
    EXPECT_FALSE(player.Sees("LiveShop/Image/BuyLife_back"));
    // The tip, now alone, sits halfway between the two rows: (-153 - 323) / 2 = -238.
    EXPECT_NEAR(Resolve("LiveShop/Image/Tip")->LocalPosition().y, kBetweenTheRows, 1);
    EXPECT_THAT(GapsDownTheShop(player), testing::Each(testing::Le(kWidestGap)));
    EXPECT_EQ(Resolve("LiveShop/Image")->Position(), centre) << "the panel closes up around its centre";
  }
}

TEST(LifeShop, TooFewCoinsOpenTheCoinShopOverIt) {
  for (const char* button : {"BuyLife", "BuyLife1", "BuyLife2"}) {
    // One coin short of the cheapest offer at 12, so all three buttons must lead to the coin shop.
    Shopper player(0, 11);
    player.Buy(button);
    EXPECT_EQ(ShownPopups().at(0), "GemsShop");
    player.Escape();
    EXPECT_THAT(ShownPopups(), testing::ElementsAre("LiveShop"));
    EXPECT_EQ(player.Coins(), 11);
    EXPECT_EQ(player.Lives(), 0);
  }
}

}  // namespace
}  // namespace glimtor
