#pragma once

#include "game/common/common.h"
#include "game/store/rewarded_video.h"
#include "services/ads.h"

namespace glimtor {

enum class RewardedState { None, Ready, Show, Dismiss, Complete, Fail };

/// The one ad manager; it lasts for the whole run. It starts the ad service, reports every advertisement, and
/// pays a rewarded video that was seen to its end when the player closes it.
class AdMediationStart final : public Behaviour {
 public:
  static inline Ref<AdMediationStart> Instance;

  /// Passes the player's consent on to the service.
  void GdprCondition();
  void StarTestSuite();

  services::AdConfig config;
  RewardedState rewardedStatus = RewardedState::None;

 private:
  void OnEnable() override;
  void Start() override;
  void OnAppPause() override;
  void OnAppResume() override;
  void OnAppQuit() override;

  void ListenToInterstitials();
  void ListenToVideos();
  void OnVideoDismiss();

  // ad_awards.cpp
  void Pay(Award award);
  Task GoToMap();
};

}  // namespace glimtor
