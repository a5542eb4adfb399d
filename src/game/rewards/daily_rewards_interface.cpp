/*
 * Runs the wheel's popup through three phases: waiting, spinning and showing the prize. The prize
 * is drawn and booked before the wheel moves, so the animation only has to land on a result that
 * is already fixed. Each frame advances the turn, if there is one, and then sets the buttons anew
 * from the phase, the rest timer and the state of the video.
 */
#include "game/rewards/daily_rewards_interface.h"

#include <cmath>

#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/sounds.h"
#include "game/flyin/in_out_manager.h"
#include "game/online/fire_events.h"
#include "game/progress/init_script.h"
#include "game/rewards/daily_rewards.h"
#include "game/store/rewarded_video.h"

namespace glimtor {
namespace {

constexpr float kFullTurn = 360;
// Whole turns only, so that they lengthen the run without changing where it lands.
constexpr float kRunUp = 5 * kFullTurn;
constexpr float kSpinSeconds = 4;
constexpr float kVideoRequestSeconds = 5;
constexpr int kClaimedOnce = 2;

// Eases from 0 to 1 with no speed at either end; halfway in time is halfway in angle.
float SmootherStep(float t) { return t * t * t * (t * (6 * t - 15) + 10); }

/// The coins, or the minutes.
int AmountOf(const Goods& prize) { return prize.coins + prize.unlimitedSeconds / 60; }

}  // namespace

void DailyRewardsInterface::OnEnable() {
  mapTimer->Hide();
  Mask->Hide();
  BigAwardInfo->Hide();
  // The phase is kept while the popup is closed, so one that was closed with its prize unclaimed
  // comes back with ClaimButton.
  ShowButtons();
}

void DailyRewardsInterface::OnDisable() {
  if (mapTimer) mapTimer->Show();
  // A prize left on show, where the popup was closed before its claim, is not shown again.
  HidePrize();
}

void DailyRewardsInterface::HidePrize() const {
  if (StarObj) StarObj->Hide();
  if (UnlimitedObj) UnlimitedObj->Hide();
}

void DailyRewardsInterface::Update() {
  if (phase_ == Phase::kSpinning) Spin();
  ShowButtons();
}

void DailyRewardsInterface::ShowButtons() const {
  const bool waits = phase_ == Phase::kWaiting;
  const bool rests = InitScript::RestLifeTimerLucky.IsRunning();
  CloseButton->SetActive(waits);
  // While the wheel waits, at most one of ContinueButton, SpinButton and NoAdsButton is on.
  ContinueButton->SetActive(waits && rests);
  SpinButton->SetActive(waits && !rests && IsVideoReady());
  NoAdsButton->SetActive(waits && !rests && !IsVideoReady() && !rewardedShowClick);
  ClaimButton->SetActive(phase_ == Phase::kPrizeShown);
}

void DailyRewardsInterface::TurnWheelForAds() {
  PlaySound(sfx::button);
  if (!ShowRewardedVideo(Award::kWheelSpin)) return ExplainMissingVideo();
  rewardedShowClick = true;
  // The flag falls after this time, whatever has become of the video.
  After(kVideoRequestSeconds, &DailyRewardsInterface::EndVideoRequest);
}

void DailyRewardsInterface::TurnWheel() {
  const int sectors = Random().Between(1, kWheelSectors);
  // The wheel turns clockwise, so the prize that reaches the top is counted backwards. With 5
  // sectors the award is 7, drawn at 210 degrees; the final angle is -(1800 + 150) = -1950, and
  // the last 150 degrees bring 210 round to 360.
  AwardNumber = (kWheelSectors - sectors) % kWheelSectors;
  DailyRewards::Spun(WheelPrize(AwardNumber));
  _finalAngle = -(kRunUp + kFullTurn * static_cast<float>(sectors) / kWheelSectors);
  _currentLerpRotationTime = 0;
  phase_ = Phase::kSpinning;
  // The last prize, which stays on show through the rest, makes way for this one.
  HidePrize();
  BigAwardInfo->Hide();
  PlaySound(sfx::luckyWheel);
}

void DailyRewardsInterface::Spin() {
  _currentLerpRotationTime += DeltaTime();
  // The cap keeps a long frame from carrying the wheel past its target, and reaching it ends the
  // spin.
  const float t = std::min(_currentLerpRotationTime / kSpinSeconds, 1.f);
  Circle->SetLocalRotation(std::lerp(_startAngle, _finalAngle, SmootherStep(t)));
  if (t < 1) return;
  // Keeps the same picture with a small angle: -1950 becomes -150. Final angles are absolute, so
  // without this the next spin would begin close to its target and hardly turn.
  _startAngle = std::fmod(_finalAngle, kFullTurn);
  AwardOpen();
}

void DailyRewardsInterface::AwardOpen() {
  const Goods prize = WheelPrize(AwardNumber);
  (prize.coins > 0 ? AwardTextStar : AwardTextUnlimited)->SetText(fmt::format("+{}", AmountOf(prize)));
  (prize.coins > 0 ? StarObj : UnlimitedObj)->Show();
  PlaySound(sfx::coin);
  phase_ = Phase::kPrizeShown;
}

void DailyRewardsInterface::ClaimAward() {
  const Goods prize = WheelPrize(AwardNumber);
  const Ref<InOutManager> flyIn = InOutManager::instance;
  flyIn->Run(flyIn->DailyReward(prize.coins > 0 ? "Star" : "UnLimited", AmountOf(prize)));
  if (prize.coins > 0) {
    FireEvents::AnalyticsEarnGems("Source_RewardedVideoLuckyWheel", Prefs().GetInt(key::kOpenLevel),
                                  prize.coins);
  }
  Prefs().SetInt(key::kFirstDailyReward, kClaimedOnce);
  PlaySound(sfx::button);
  // Has to come before ShowButtons, which then finds the rest running and shows ContinueButton,
  // not another spin.
  DailyRewards::instance->ClaimPrize(AwardNumber);
  phase_ = Phase::kWaiting;
  ShowButtons();
}

void DailyRewardsInterface::BigAwardOpenInfo() {
  // At five the big gift is due, so the panel is left as it is.
  if (Prefs().GetInt(key::kCountDaily) != kSpinsPerBigGift)
    BigAwardInfo->SetActive(!BigAwardInfo->IsActive());
}

}  // namespace glimtor
