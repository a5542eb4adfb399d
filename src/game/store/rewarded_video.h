#pragma once

namespace glimtor {

/// What a rewarded video pays. The values are the award codes under "RewardedVideoAwards".
enum class Award {
  kNone,
  kExitCoin,
  kShopCoin,
  kDynamite,
  kWheelSpin,
  kPlayOnCoin,
  kLife,
  kDoubleGift,
  kDoubleCard
};

bool IsVideoReady();

/// False, and nothing happens, when no video is ready. The caller never pays: `AdMediationStart` does.
bool ShowRewardedVideo(Award award);

/// A toast that tells the player why no video can be shown.
void ExplainMissingVideo();

}  // namespace glimtor
