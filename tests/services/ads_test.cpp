/*
 * Checks which events the local advertisement service sends to its listener, and in which order.
 * The fixture's listener appends a word for each event to one string, and Watch runs a whole
 * showing and returns that string. The held sheets stand in for the player: a test decides how an
 * advertisement ends by calling the callback they kept.
 */
#include "services/phone.h"

namespace services::local {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr AdKind kVideo = AdKind::kRewardedVideo;

class LocalAdsTest : public ServicesTest {
 protected:
  LocalAdsTest() {
    ads.Start({});
    for (AdKind kind : {kVideo, AdKind::kInterstitial}) {
      // The other words end in a space and "dismissed" does not, so a complete showing reads as
      // one clean sentence.
      ads.SetListener(kind, {.shown = [this] { heard += "shown "; },
                             .completed = [this] { heard += "completed "; },
                             .failed = [this](const std::string&) { heard += "failed "; },
                             .dismissed = [this] { heard += "dismissed"; }});
    }
  }

  std::string Watch(AdKind kind, AdEnding ending) {
    ads.Load(kind);
    RunFrames();
    ads.Show(kind);
    RunFrames();
    // Taking the callback out keeps a later call from ending an old advertisement again. When no
    // sheet was opened the callback is empty, and calling it does nothing.
    std::exchange(phone.sheets.end_ad, {})(ending);
    RunFrames();
    // Empties the record too, so each call returns just the events since the last one.
    return std::exchange(heard, {});
  }

  AdService& ads = phone->ads;
  std::string heard;
};

TEST_F(LocalAdsTest, OnlyAVideoWatchedToItsEndCompletes) {
  EXPECT_EQ(Watch(kVideo, AdEnding::kWatched), "shown completed dismissed");
  EXPECT_EQ(Watch(kVideo, AdEnding::kClosedEarly), "shown dismissed");
  EXPECT_EQ(Watch(AdKind::kInterstitial, AdEnding::kWatched), "shown dismissed");
  EXPECT_FALSE(phone.sheets.ads.back().breaks);
  phone.local.Configure({"ads", "failing"});
  EXPECT_EQ(Watch(kVideo, AdEnding::kBroken), "shown failed dismissed");
  EXPECT_TRUE(phone.sheets.ads.back().breaks);
  EXPECT_FALSE(ads.IsReady(kVideo));
}

TEST_F(LocalAdsTest, ASecondPressDoesNotDisturbTheFirst) {
  ads.Load(kVideo);
  RunFrames();
  ads.Show(kVideo);
  // Watch loads and shows again while the first showing is still open. The result must be one
  // sheet and one set of events.
  EXPECT_EQ(Watch(kVideo, AdEnding::kWatched), "shown completed dismissed");
  EXPECT_EQ(phone.sheets.ads.size(), 1u);
}

TEST_F(LocalAdsTest, ALoadWaitsForStockAndForTheNetwork) {
  phone.local.Configure({"ads", "empty"});
  // With nothing in stock, Show reports a failure and opens no sheet. The load stays pending.
  EXPECT_EQ(Watch(kVideo, AdEnding::kWatched), "failed dismissed");
  EXPECT_THAT(phone.sheets.ads, IsEmpty());
  phone.local.Configure({"network", "off"});
  phone.local.Configure({"ads", "ready"});
  EXPECT_FALSE(ads.IsReady(kVideo));
  phone.local.Configure({"network", "on"});
  // Stock and network are both back, and the pending load is met without another call to Load. The
  // interstitial was not asked for, so it stays unready.
  EXPECT_TRUE(ads.IsReady(kVideo));
  EXPECT_FALSE(ads.IsReady(AdKind::kInterstitial));
}

TEST_F(LocalAdsTest, TheTestSuitePaysNothing) {
  ads.StartTestSuite("a", "b");
  phone.sheets.try_ad(kVideo);
  RunFrames();
  phone.sheets.end_ad(AdEnding::kWatched);
  RunFrames();
  EXPECT_THAT(phone.sheets.ads, ElementsAre(testing::Field(&AdSheet::kind, kVideo)));
  // What is played from the test suite must not reach the game's listener, or trying an
  // advertisement would earn a reward.
  EXPECT_EQ(heard, "");
  EXPECT_EQ(Watch(kVideo, AdEnding::kWatched), "shown completed dismissed");
}

}  // namespace
}  // namespace services::local
