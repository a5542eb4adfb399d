/*
 * Starts the ad service, asks for an interstitial and a rewarded video, and turns the service's
 * callbacks into reports, preferences and payments. A video's callbacks move rewardedStatus along;
 * its dismissal looks whether the last state was Complete, and if so pays the award whose number
 * is stored under kRewardedVideoAwards. A dismissal of either kind asks for the next
 * advertisement. An interstitial that is shown clears kAdShowFunc, the flag that OfferInterstitial
 * arms.
 */
#include "game/store/ad_mediation_start.h"

#include "engine/core/fault.h"
#include "engine/storage/settings.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/online/fire_events.h"
#include "services/services.h"

namespace glimtor {
namespace {

using namespace services;

// Reads keys such as "ads.ios.rewarded_video". The four ids are passed by position, so their order
// has to stay that of AdZones.
AdZones ZonesOf(std::string_view platform) {
  const auto id = [&](const char* name) {
    return Config().GetString(fmt::format("ads.{}.{}", platform, name));
  };
  return {id("application_id"), id("interstitial"), id("rewarded_video"), id("banner")};
}

void ReportAd(const char* label, double valueToSum = 1) {
  Social().LogAppEvent("ADS", valueToSum,
                       {{"Label", label}, {"Value", 1}, {"Level_Index", HighestLevelWon()}});
}

// A reward game reports its own label, level and number; elsewhere the highest level won stands
// for the level.
void ReportShowing() {
  if (!InRewardGame()) return ReportAd("AdsShow");
  Social().LogAppEvent("ADS", 1,
                       {{"Label", "RewardedAdsShow"},
                        {"Value", 1},
                        {"Level_Index", Prefs().GetInt(key::kLastOpenedLevelRewarded)},
                        {"Reward_Index", RewardGameNumber()}});
}

void CountAd() { Analytics().EngineEvent("ads", {{"ads", 1}, {"ads_even", 1}}); }

void OnInterstitialShown() {
  // With the flag at 0, the next OfferInterstitial only sets it to 1, and the one after that may
  // show an advertisement again.
  Prefs().SetInt(key::kAdShowFunc, 0);
  Attribution().Track("interstitial_shown");
  ReportShowing();
  FireEvents::AnalyticsMonetization("Adsshow");
  CountAd();
}

}  // namespace

void AdMediationStart::OnEnable() {
  // A second manager removes itself, so that one object keeps the listeners and the status. The
  // first passes this test when it is enabled again.
  if (Instance && Instance.Peek() != this) {
    SetEnabled(false);
    return Self()->Destroy();
  }
  Instance = this;
  Self()->KeepAcrossScenes();
}

void AdMediationStart::Start() {
  config.android = ZonesOf("android");
  config.ios = ZonesOf("ios");
  Ads().Start(config);
  Ads().Load(AdKind::kInterstitial);
  Ads().Load(AdKind::kRewardedVideo);
  ListenToVideos();
  ListenToInterstitials();
}

void AdMediationStart::OnAppPause() {
  // The app may be paused before Start has set the service up.
  if (Ads().IsInitialized()) Ads().Pause();
}

void AdMediationStart::OnAppResume() {
  if (Ads().IsInitialized()) Ads().Resume();
}

void AdMediationStart::OnAppQuit() { Ads().Destroy(); }

void AdMediationStart::GdprCondition() {
  Log("AdMediationStart GdprCondition: consent given");
  // The flags join the zone ids that Start put into config, and the service is started again with
  // both.
  config.subject_to_gdpr = config.user_consent = "1";
  Ads().Start(config);
}

void AdMediationStart::StarTestSuite() {
  Log("TEST BAŞLADI");
  Ads().StartTestSuite(config.android.interstitial, config.android.rewarded_video);
}

void AdMediationStart::ListenToInterstitials() {
  AdListener listener;
  listener.ready = [](const std::string& network, double ecpm) {
    Log("Interstitial ready: {}, eCPM {}", network, ecpm);
  };
  listener.shown = OnInterstitialShown;
  listener.failed = [](const std::string& error) {
    ReportAd("AdsFailed", HighestLevelWon());
    Log("Interstitial failed: {}", error);
  };
  listener.dismissed = [] { Ads().Load(AdKind::kInterstitial); };
  Ads().SetListener(AdKind::kInterstitial, std::move(listener));
}

void AdMediationStart::ListenToVideos() {
  AdListener listener;
  listener.ready = {this, [this](const std::string& network, double ecpm) {
                      rewardedStatus = RewardedState::Ready;
                      Log("Rewarded video ready: {}, eCPM {}", network, ecpm);
                    }};
  listener.shown = {this, [this] {
                      rewardedStatus = RewardedState::Show;
                      Attribution().Track("rewarded_shown");
                      ReportAd("RewardedShow");
                      ReportShowing();
                    }};
  // Nothing is paid yet: the payment waits for OnVideoDismiss, which reads this state.
  listener.completed = {this, [this] { rewardedStatus = RewardedState::Complete; }};
  listener.failed = {this, [this](const std::string& error) {
                       rewardedStatus = RewardedState::Fail;
                       Log("Rewarded video failed: {}", error);
                     }};
  listener.dismissed = {this, &AdMediationStart::OnVideoDismiss};
  Ads().SetListener(AdKind::kRewardedVideo, std::move(listener));
}

void AdMediationStart::OnVideoDismiss() {
  if (rewardedStatus == RewardedState::Complete) {
    // Whatever becomes of the payment, the next video has to be loaded.
    Guarded([this] { Pay(static_cast<Award>(Prefs().GetInt(key::kRewardedVideoAwards))); });
  }
  Ads().Load(AdKind::kRewardedVideo);
  ReportAd("RewardedComplete");
  CountAd();
  // Cleared only after the payment has read it, and also when the video was left early, so an old
  // award isn't paid for a later video.
  Prefs().SetInt(key::kRewardedVideoAwards, 0);
  rewardedStatus = RewardedState::Dismiss;
}

}  // namespace glimtor
