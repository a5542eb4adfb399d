#pragma once

#include "game/common/common.h"

namespace engine {
class Text;
}

namespace glimtor {

/// The lucky wheel of "LuckyWheelPopUp": ready, spinning, showing its prize, and resting.
class DailyRewardsInterface final : public Behaviour {
 public:
  void TurnWheelForAds();
  /// The video has played to its end. The prize is drawn and owed at once, so a kill cannot lose it.
  void TurnWheel();
  void ClaimAward();
  void BigAwardOpenInfo();

  /// Prize n is drawn 30 n degrees clockwise from its top.
  Node Circle;
  Node CloseButton, ClaimButton, ContinueButton, SpinButton, NoAdsButton;
  Node StarObj, UnlimitedObj;
  Ref<Text> AwardTextStar, AwardTextUnlimited;
  Node mapTimer, BigAwardInfo;
  /// The prize fly-in's mask, which an earlier claim may have left behind.
  Node Mask;

  int AwardNumber = 0;

 private:
  enum class Phase { kWaiting, kSpinning, kPrizeShown };

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Spin();
  void AwardOpen();
  void ShowButtons() const;
  void HidePrize() const;
  void EndVideoRequest() { rewardedShowClick = false; }

  Phase phase_ = Phase::kWaiting;
  float _startAngle = 0;
  float _finalAngle = 0;
  float _currentLerpRotationTime = 0;
  /// A video was asked for a moment ago, so it is no news that none is ready.
  bool rewardedShowClick = false;
};

}  // namespace glimtor
