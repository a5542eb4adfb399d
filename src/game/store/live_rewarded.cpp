#include "game/store/live_rewarded.h"

#include "engine/ui/controls.h"
#include "game/progress/init_script.h"
#include "game/store/rewarded_video.h"

namespace glimtor {
namespace {

constexpr float kUpperRowY = -153;
constexpr float kLowerRowY = -323;
constexpr Vec2 kTimerAlone{41, 110};
constexpr Vec2 kTimerUnderLabel{41, 79};

}  // namespace

void LiveRewarded::OnEnable() {
  LayOut();
  videoObject->SetActive(IsVideoReady());
}

void LiveRewarded::Update() {
  if (InitScript::Lifes != laidOutFor_) LayOut();
  buyLife->Get<Button>()->SetInteractable(InitScript::Lifes < InitScript::CapOfLife);
}

void LiveRewarded::LayOut() {
  laidOutFor_ = InitScript::Lifes;
  const bool empty = laidOutFor_ <= 0;
  const bool full = laidOutFor_ >= InitScript::CapOfLife;
  buyLife1->SetActive(empty);
  BuyLife_back->SetActive(empty);
  tip->SetActive(!empty);
  Next->SetActive(!full);
  NextLife->SetLocalPosition(full ? kTimerAlone : kTimerUnderLabel);
  videoObject->SetLocalPosition({videoObject->LocalPosition().x, empty ? kLowerRowY : kUpperRowY});
}

void LiveRewarded::ShowRewarded() {
  if (!ShowRewardedVideo(Award::kLife)) return ExplainMissingVideo();
  videoObject->Hide();
}

}  // namespace glimtor
