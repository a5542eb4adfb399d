/*
 * Plays through rewarded videos, interstitials and the consent question as a player does: controls
 * are pressed by their path, then coins, lives, stored values, events and the log are read back.
 * Watch holds the course that the paying video tests share, from the press on the offer to the
 * wait after closing. What a test prepares, such as lives, a currency or the state of the store,
 * has to be in place before the player reaches the scene, so it is passed to the constructor or
 * set before Start.
 */
#include "engine/storage/app_files.h"
#include "game/store/interstitial_rule.h"
#include "game/store/rewarded_video.h"
#include "journeys/store/shopper.h"

namespace glimtor {
namespace {

// Seconds from the appearance of the close button after which closing counts as seen to the end.
// The first test sets it against 1.0, which pays nothing.
constexpr double kWholeVideo = 5.5;

void Watch(Player& player, std::string_view button, double seconds = kWholeVideo) {
  player.Press(button);
  // The time watched is counted from here, so a slow start of the video does not shorten it.
  player.Until("System/Ad/Close", 2);
  player.Wait(seconds);
  player.Press("System/Ad/Close");
  // Gives the award time to arrive before storage and the caller's counts are read. The stored
  // value must be 0 after an early close as well as after a paid video.
  player.Wait(3);
  EXPECT_EQ(Stored(key::kRewardedVideoAwards), 0);
}

TEST(RewardedVideo, PaysTheShopsCoinOnlyWhenSeenToItsEnd) {
  for (const auto& [seconds, coins] : {std::pair{1.0, 0}, {kWholeVideo, 1}}) {
    Shopper player;
    player.OpenShop();
    Watch(player, "RewardedAds", seconds);
    EXPECT_EQ(player.Coins(), coins);
  }
}

TEST(RewardedVideo, ClosedEarlyPaysNoneOfTheAwards) {
  // Two lives leave room below the full five, so a life paid by mistake would show in the count at
  // the end.
  Shopper player(20, Saved({{key::kLifes, 2}}));
  const int coins = player.Coins();
  // Covers the codes from 1 to kDoubleCard; an award numbered above kDoubleCard would need a new
  // upper end here.
  for (int code = 1; code <= static_cast<int>(Award::kDoubleCard); ++code) {
    SCOPED_TRACE(code);
    // The previous round used up a video, so the next one has to be ready before it can be shown.
    player.Await("a video", IsVideoReady);
    ASSERT_TRUE(ShowRewardedVideo(static_cast<Award>(code)));
    player.Wait(1);
    player.Press("System/Ad/Close");
    player.Wait(1.5);
    EXPECT_THAT(player.TakeEventNames(), testing::Each(testing::Not(testing::HasSubstr("award_"))));
    EXPECT_EQ(Stored(key::kRewardedVideoAwards), 0);
  }
  // Compared once after the loop, since a payment in one of the rounds would still be visible
  // here.
  EXPECT_EQ(player.Coins(), coins);
  EXPECT_EQ(player.Lives(), 2);
}

TEST(RewardedVideo, PaysALife) {
  Shopper player(20, Saved({{key::kLifes, 2}}));
  player.Press("Canvas/Lifes/AddLife");
  Watch(player, "LiveShop/Image/Video");
  EXPECT_EQ(player.Lives(), 3);
}

TEST(RewardedVideo, PaysACoinOnTheExtraShotsOffer) {
  Loser player(60);
  // The video is measured against what the player holds on the offer, so the test does not depend
  // on how many coins a Loser starts with.
  const int before = player.Coins();
  Watch(player, "MenuPreGameOver/Image/Reward");
  EXPECT_EQ(player.Coins(), before + 1);
}

TEST(RewardedVideo, TakesANewPlayerFromTheExitPopupToTheMapWithTheCoin) {
  Player player;
  player.Start();
  player.Wait(2);
  player.Escape();
  Watch(player, "Exit/Image/Reward");
  player.AwaitScene("map");
  // The video adds 1, so the new player came with 5.
  EXPECT_EQ(player.Coins(), 6);
}

TEST(Interstitial, LeavingTheExtraShotsOfferNamesItsPlacementOnlyByItsButton) {
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Escape" : "Close");
    // With this count at 1, leaving the offer already brings an interstitial. From a fresh start
    // the first occasion passes without one, as the next test shows.
    Loser player(60, Saved({{key::kAdShowFunc, 1}}));
    player.TakeEvents();
    byKey ? player.Escape() : player.Press("MenuPreGameOver/Image/Close");
    player.Until("System/Ad/Close", 2);
    std::vector<std::string> shown;
    for (const auto& event : player.TakeEvents()) {
      if (event.name == "show_interstitial") shown.push_back(event.ParametersJson());
    }
    // ElementsAre with one element also demands that the interstitial was reported exactly once.
    EXPECT_THAT(shown, testing::ElementsAre(byKey ? R"({"placement":""})" : R"({"placement":"failed"})"));
    player.Press("System/Ad/Close");
    player.Until("MenuGameOver", 5);
  }
}

TEST(Interstitial, ComesAtEverySecondOccasionUntilAdsAreRemoved) {
  Shopper player;
  std::vector<bool> shown;
  for (int occasion = 0; occasion < 6; ++occasion) {
    // From a fresh start occasions 1 and 3 show an ad. Occasion 4 would be passed over anyway, so
    // it is occasion 5, the next one due, that proves the removal.
    if (occasion == 4) Prefs().SetInt(key::kRemoveAds, key::kYes);
    OfferInterstitial("win");
    player.Wait(0.5);
    shown.push_back(player.Sees("System/Ad/Close"));
    if (shown.back()) player.Press("System/Ad/Close");
    player.Wait(2);
  }
  EXPECT_THAT(shown, testing::ElementsAre(false, true, false, true, false, false));
}

TEST(Consent, HoldsThePlayButtonBackInEuros) {
  Player player;
  player.Service({"currency", "EUR"});
  player.Start();
  player.Wait(3);
  // The key must not get the player past the question: the play button stays away and the stored
  // answer stays 0.
  player.Escape();
  EXPECT_FALSE(player.Sees("PlayMain"));
  EXPECT_EQ(Stored(key::kGdpr), 0);
  player.Press("GDPR/Image/Accept");
  player.Until("PlayMain", 1);
  EXPECT_EQ(Stored(key::kGdpr), key::kYes);
}

// Each European code that the store's currency holds is written to the log, francs twice, as the list
// names them twice.
TEST(Consent, NamesEachEuropeanCurrencyItFindsInTheLog) {
  const struct {
    const char* currency;
    long lines;
  } cases[]{{"CHF", 2}, {"GBP", 1}};
  for (const auto& [currency, lines] : cases) {
    Player player;
    player.Service({"currency", currency});
    player.Start();
    player.Until("GDPR/Image/Accept", 3);
    player.Quit();
    // A log that cannot be read counts as empty, so the case fails with 0 lines found and names
    // its currency.
    const std::string log = AppFiles(player.DataFolder()).Read("glimtor.log", kAnyTestFile).value_or("");
    const std::string line = std::string("EU Vatandaşı: ") + currency;
    long found = 0;
    for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++found;
    EXPECT_EQ(found, lines) << currency;
  }
}

TEST(Consent, IsNotAskedInDollarsAndStaysOpenWithoutAStore) {
  // With the store up the consent is stored without a question. With it down the value stays 0,
  // the same as for a question not yet answered.
  for (const auto& [store, consent] : {std::pair{"up", key::kYes}, {"down", 0}}) {
    Player player;
    player.Service({"store", store});
    player.Start();
    player.Until("PlayMain", 2);
    EXPECT_FALSE(player.Sees("GDPR"));
    EXPECT_EQ(Stored(key::kGdpr), consent);
  }
}

}  // namespace
}  // namespace glimtor
