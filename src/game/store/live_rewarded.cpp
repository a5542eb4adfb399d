#include "game/store/live_rewarded.h"

#include "engine/ui/phrase.h"
#include "game/progress/init_script.h"
#include "game/ui/toast_message.h"
#include "services/services.h"

namespace glimtor {
namespace {

using services::AdKind;
using services::Ads;

constexpr int kLifeAward = 6;
constexpr float kUpperRowY = -153;
constexpr float kLowerRowY = -323;
constexpr Vec2 kTimerAlone{41, 110};
constexpr Vec2 kTimerUnderLabel{41, 79};

}  // namespace

void LiveRewarded::OnEnable() {
  const bool empty = InitScript::Lifes <= 0;
  const bool full = InitScript::Lifes >= InitScript::CapOfLife;
  buyLife1->SetActive(empty);
  BuyLife_back->SetActive(empty);
  tip->SetActive(!empty);
  Next->SetActive(!full);
  NextLife->SetLocalPosition(full ? kTimerAlone : kTimerUnderLabel);
  videoObject->SetLocalPosition({videoObject->LocalPosition().x, empty ? kLowerRowY : kUpperRowY});
  videoObject->SetActive(Ads().IsReady(AdKind::kRewardedVideo));
}

void LiveRewarded::ShowRewarded() {
  if (!Ads().IsReady(AdKind::kRewardedVideo)) {
    const bool online = services::Device().IsOnline();
    return ShowToast((online ? Phrase("Video is not ready.") : Phrase("There is no internet connection.")).Translated());
  }
  Prefs().SetInt(key::kRewardedVideoAwards, kLifeAward);
  Ads().Show(AdKind::kRewardedVideo);
  videoObject->Hide();
}

}  // namespace glimtor
