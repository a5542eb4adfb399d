/*
 * Plays the booster buttons of a running level: the two ball boosters through one parameterised
 * suite, then the five-balls button and the swap of the loaded ball. All but one of the tests
 * build an InLevel on kTallWall, press objects by their scene path, and compare the screen with
 * the stock and coins in Prefs. The two can differ on purpose: a loaded ball booster already
 * leaves the badge count, while the stored stock drops with the shot. That lets a second press
 * give the booster back at no cost.
 */
#include "drive/screen.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/mixer.h"
#include "game/common/boost_type.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/grid.h"
#include "game/level/mainscript.h"
#include "game/progress/init_script.h"
#include "journeys/boosters/helpers.h"

namespace glimtor {
namespace {

// NameOf(type) serves twice, as the Prefs key of the stock and as the button's name under Canvas.
// A type can join this suite only if both go by that name.
class BallBooster : public testing::TestWithParam<BoostType> {
 protected:
  std::string Name() const { return std::string(NameOf(GetParam())); }
  std::string ButtonPath() const { return "Canvas/" + Name(); }
  int Stock() const { return Prefs().GetInt(Name()); }
  LevelSetup With(int stock, int coins = 0) const {
    // The callback runs after With has returned, so it copies both numbers. It also keeps the
    // fixture pointer for Name(), which holds because the fixture outlives the level made in the
    // test body.
    return {.launcher = BallColor::yellow, .prepare = [=, this] {
              Prefs().SetInt(Name(), stock);
              Prefs().SetInt(key::kGems, coins);
            }};
  }
};

TEST_P(BallBooster, SecondPressGivesTheBoosterAndTheColourBack) {
  InLevel player(kTallWall, With(2));
  player.Press(ButtonPath());
  player.Frame();
  EXPECT_EQ(player.Loaded()->Tag(), tag::kBall);
  EXPECT_EQ(player.Reads(ButtonPath() + "/Count"), "1");

  player.Press(ButtonPath());
  player.Frame();
  EXPECT_EQ(player.Loaded()->Tag(), "yellow");
  EXPECT_EQ(player.Reads(ButtonPath() + "/Count"), "2");

  const auto before = FieldBalls().size();
  player.ShootAtAngle(90);
  // The returned yellow ball sticks to the wall and adds one. A booster still in effect would
  // clear balls and leave fewer, as the next test expects.
  EXPECT_EQ(FieldBalls().size(), before + 1);
  EXPECT_EQ(Stock(), 2);
}

TEST_P(BallBooster, ShotSpendsOneAndNothingElseWorksMeanwhile) {
  InLevel player(kTallWall, With(2));
  player.Press(ButtonPath());
  // Both ball boosters carry the tag kBall, so a tag could not show whether the other one had
  // replaced this one. Comparing the node itself does.
  const Node armed = player.Loaded();
  player.Press("Main Camera/Change");
  player.Press(GetParam() == BoostType::FireBallBoost ? "Canvas/ColorBallBoost" : "Canvas/FireBallBoost");
  EXPECT_EQ(player.Loaded(), armed);
  EXPECT_FALSE(player.Sees("BoostShop"));

  const auto before = FieldBalls().size();
  player.ShootAtAngle(90);
  EXPECT_LT(FieldBalls().size(), before);
  EXPECT_EQ(Stock(), 1);
}

TEST_P(BallBooster, BadgeShowsTheLastOneInUseAndThePlusOnlyWhenNoneIsLeft) {
  InLevel player(kTallWall, With(1));
  // Lists the visible parts of the badge, so one expected name also asserts that the other two are
  // hidden. With a stock of 1 the badge goes from Count to InUse while loaded, back to Count when
  // returned, and to Image once the shot has used it up.
  const auto badge = [&] {
    std::vector<std::string> shown;
    for (const char* part : {"Count", "Image", "InUse"}) {
      if (player.Sees(ButtonPath() + "/" + part)) shown.push_back(part);
    }
    return shown;
  };
  EXPECT_THAT(badge(), testing::ElementsAre("Count"));
  player.Press(ButtonPath());
  EXPECT_THAT(badge(), testing::ElementsAre("InUse"));
  player.Press(ButtonPath());
  EXPECT_THAT(badge(), testing::ElementsAre("Count"));
  player.Press(ButtonPath());
  player.ShootAtAngle(90);
  EXPECT_THAT(badge(), testing::ElementsAre("Image"));
}

TEST_P(BallBooster, EmptyStockSellsAPackAndPausesMeanwhile) {
  InLevel player(kTallWall, With(0, 100));
  player.Press(ButtonPath());
  EXPECT_EQ(Status(), GameState::Pause);
  player.Press("BuyBoost2");
  player.Ready(3);
  EXPECT_EQ(Stock(), 6);
  // The pack holds six and costs 70 coins for the colour ball or 75 for the fire ball: 100 - 70 =
  // 30, 100 - 75 = 25.
  EXPECT_EQ(player.Coins(), GetParam() == BoostType::ColorBallBoost ? 30 : 25);
}

TEST_P(BallBooster, TooFewCoinsLeadThroughTheCoinShopBackToPlay) {
  InLevel player(kTallWall, With(0, 13));
  player.Press(ButtonPath());
  player.Press("BuyBoost");
  player.Until("GemsShop");
  player.Escape();
  player.Wait(0.5);
  EXPECT_EQ(Status(), GameState::Pause);
  player.Press("BoostShop/Image/Close");
  player.Ready(3);
  EXPECT_EQ(Stock(), 0);
  EXPECT_EQ(player.Coins(), 13);
}

TEST_P(BallBooster, PackBoughtInARewardLevelIsLoadedAtOnce) {
  Player player;
  player.HasWonLevels(59);
  player.Overlay("RewardLevels_1/3", InLevel::LevelText(kTallWall, {.launcher = BallColor::yellow}));
  player.Start();
  for (const auto& [name, value] : {std::pair{key::kRewardLevels, key::kYes},
                                    {key::kRewardGameNumber, 1},
                                    {key::kOpenLevelReward, 3},
                                    {key::kGems, 100}}) {
    Prefs().SetInt(name, value);
  }
  Prefs().SetInt(Name(), 0);
  LoadScene(scene::kGame);
  player.AwaitScene(scene::kGame);
  player.Ready();

  player.Press(ButtonPath());
  player.Press("BuyBoost2");
  player.Ready(3);
  const Ref<ball> loaded = mainscript::Instance->boxCatapult->busy->Get<ball>();
  EXPECT_EQ(loaded->Tag(), tag::kBall);
  EXPECT_TRUE(GetParam() == BoostType::ColorBallBoost ? loaded->colorBall : loaded->fireBall);
  // Of the six bought, one is in the launcher: the badge reads 5 at once, but the stored stock
  // reaches 5 with the shot, which the last line waits for.
  EXPECT_EQ(player.Reads(ButtonPath() + "/Count"), "5");
  player.Shoot({0, 4});
  player.Await("the shot", [&] { return Stock() == 5; }, 5);
}

INSTANTIATE_TEST_SUITE_P(Both, BallBooster,
                         testing::Values(BoostType::ColorBallBoost, BoostType::FireBallBoost));

TEST(FiveBalls, UsesTheStockAndThenSellsOneForTwentyFive) {
  InLevel player(kTallWall, {.launcher = BallColor::yellow, .shots = 3, .prepare = [] {
                               Prefs().SetInt(key::kFiveBallsBoost, 1);
                               Prefs().SetInt(key::kGems, 25);
                             }});
  player.ShootAtAngle(90);
  player.Press("Canvas/5BallsBoost");
  // 3 shots less 1 fired plus 3 from the booster make 5. The next round gives 5 - 1 + 3 = 7, paid
  // with the 25 coins; the bought booster is used at once, so the stock stays 0.
  EXPECT_EQ(player.Shots(), 5);

  player.ShootAtAngle(70);
  player.Press("Canvas/5BallsBoost");
  player.Press("BuyBoost5Ball");
  player.Await("the bought shots", [&] { return player.Shots() == 7; }, 5);
  EXPECT_EQ(player.Coins(), 0);
  EXPECT_EQ(Prefs().GetInt(key::kFiveBallsBoost), 0);
}

// Returns the clips played while act runs, in the order of the record. ForgetPlayed drops what
// earlier steps played. The cast is unchecked, so the audio backend has to be a SilentAudio.
std::vector<std::string> SoundsOf(const std::function<void()>& act) {
  auto& audio = static_cast<SilentAudio&>(Audio().Backend());
  audio.ForgetPlayed();
  act();
  std::vector<std::string> sounds;
  for (const auto& shot : audio.Played()) sounds.push_back(shot.clip);
  return sounds;
}

// With a ball booster loaded the button only clicks; with none in stock it sells one, unless the loaded
// ball is a booster ball.
TEST(FiveBalls, ClicksWhileABoosterIsLoadedAndSellsNoneForABoosterBall) {
  InLevel player(kTallWall, {.launcher = BallColor::yellow, .shots = 3, .prepare = [] {
                               Prefs().SetInt(key::kFiveBallsBoost, 0);
                               Prefs().SetInt(key::kColorBallBoost, 0);
                             }});
  player.ShootAtAngle(90);
  InitScript::Instance->ColorBallBoost = 1;
  player.Press("Canvas/ColorBallBoost");
  EXPECT_EQ(player.Loaded()->Tag(), tag::kBall);
  EXPECT_THAT(SoundsOf([&] { player.Press("Canvas/5BallsBoost"); }), testing::ElementsAre("button"));
  EXPECT_EQ(player.Shots(), 2);
  EXPECT_FALSE(player.Sees("BoostShop"));

  // The colour ball's own press remembered the booster ball that it found in the launcher.
  player.Press("Canvas/ColorBallBoost");
  // The press before gave the colour ball back, so this tags the plain ball by hand as a booster
  // ball; the next press then finds such a ball in the launcher.
  player.Loaded()->SetTag(tag::kBall);
  player.Press("Canvas/ColorBallBoost");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("BoostShop"));
  player.Press("Canvas/5BallsBoost");
  player.Wait(0.5);
  EXPECT_FALSE(player.Sees("BoostShop"));
}

// The button's own "+3" and its badge sit apart, whether the badge sells more or counts the stock.
TEST(FiveBalls, ShotsOnTheButtonStayClearOfItsBadge) {
  const auto box = [](std::string_view path) {
    const Node part = Resolve(path);
    return Rect::Around(part->Position(), part->Size() * part->Scale());
  };
  for (const char* locale : {"en_US", "ja_JP", "ar_SA", "de_DE"})
    for (const Vec2 size : {Vec2{720, 1280}, Vec2{720, 1600}})
      for (const auto& [stock, badge] : {std::pair{0, "Image"}, std::pair{2, "Count"}}) {
        SCOPED_TRACE(fmt::format("{}, {}x{}, stock {}", locale, size.x, size.y, stock));
        InLevel player(kTallWall, {.launcher = BallColor::yellow,
                                   .shots = 3,
                                   .phone = {.locale = locale, .size = size},
                                   .prepare = [stock] { Prefs().SetInt(key::kFiveBallsBoost, stock); }});
        player.ShootAtAngle(90);
        const std::string shots = "Canvas/5BallsBoost/Shots";
        ASSERT_TRUE(player.Sees(shots));
        EXPECT_EQ(player.Reads(shots), "+3");
        const std::vector<ShownText> texts = ShownTexts();
        const auto text = std::ranges::find(texts, shots, &ShownText::path);
        ASSERT_NE(text, texts.end());
        EXPECT_TRUE(text->fits);
        EXPECT_TRUE(player.Sees(std::string("Canvas/5BallsBoost/") + badge));
        EXPECT_FALSE(box(shots).Overlaps(box(std::string("Canvas/5BallsBoost/") + badge)));
      }
}

TEST(FiveBalls, ShopHasItsHeadingInThePlayersLanguage) {
  for (const auto& [locale, heading] :
       {std::pair{"ko_KR", "+3 버블"}, std::pair{"ja_JP", "+3 バブル"}, std::pair{"pt_BR", "+3 BOLHAS"},
        std::pair{"zh_CN", "+3 泡泡"}, std::pair{"tr_TR", "+3 BALONCUK"}}) {
    // No stock is set, so this rests on a fresh player having none: with one in stock the press
    // would add shots and open no shop.
    InLevel player(kTallWall, {.launcher = BallColor::yellow, .shots = 3, .phone = {.locale = locale}});
    player.ShootAtAngle(90);
    player.Press("Canvas/5BallsBoost");
    EXPECT_EQ(player.Reads("BoostShop/Image/Title"), heading);
  }
}

// A second swap brings red back, so the two balls change places and neither is used up. The waits
// let each swap finish before the launcher is read.
TEST(Swap, TradesTheLoadedBallForTheNext) {
  InLevel player(kTallWall, {.queue = {BallColor::red, BallColor::blue}});
  player.Press("Main Camera/Change");
  player.Wait(1);
  EXPECT_EQ(player.Loaded()->Tag(), "blue");
  player.Press("Main Camera/Change");
  player.Wait(1);
  EXPECT_EQ(player.Loaded()->Tag(), "red");
}

}  // namespace
}  // namespace glimtor
