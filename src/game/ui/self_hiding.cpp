/*
 * Takes objects away a fixed time after they are enabled. `AutoClose` and the two `AutoDisable`
 * types cancel a pending call first, so that a fresh start gets its full time. `OpenCloseTimed`
 * adds up the frame times itself, since its mask has to follow them.
 */
#include "game/ui/self_hiding.h"

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace glimtor {
namespace {

constexpr float kCloseSeconds = 2;
constexpr float kDestroySeconds = 1;
constexpr float kDisableSeconds = 1.9f;
constexpr float kOfferSeconds = 6;
constexpr float kMaskSeconds = 4;

void CentreSideways(Node object) { object->SetLocalPosition({0, object->LocalPosition().y}); }

}  // namespace

void AutoClose::OnEnable() {
  CancelDelayedCalls();
  After(kCloseSeconds, &AutoClose::CloseMe);
}

void AutoDestroy::OnEnable() { After(kDestroySeconds, &AutoDestroy::Hide); }

void AutoDisable::HideFromOtherScript() {
  CancelDelayedCalls();
  After(kDisableSeconds, &AutoDisable::Hide);
}

void AutoDisable::OnDisable() { CentreSideways(Self()); }

void AutoDisable::Hide() {
  if (Self()->Name() == "ComboObject") {
    // The object stays active, so `OnDisable` does not move it, and the text stays blank until
    // other code enables it.
    Self()->FindInChildren<Text>()->SetEnabled(false);
  } else {
    Self()->Hide();
  }
}

void AutoDisableWonderPop::OnEnable() {
  CancelDelayedCalls();
  After(kCloseSeconds, [this] { Self()->Hide(); });
}

void AutoDisableWonderPop::OnDisable() { CentreSideways(Self()); }

void OpenCloseTimed::OnEnable() {
  Self()->Get<Button>()->SetInteractable(true);
  closeSecond = 0;
  mask_ = timerMask->Get<Image>();
  mask_->fillAmount = 0;
}

void OpenCloseTimed::Update() {
  if (closeSecond >= kOfferSeconds) return Self()->Hide();
  closeSecond += DeltaTime();
  // The mask is full before the offer ends: 0.75 at 3 s, 1 at 4 s, and still 1 until 6 s.
  mask_->fillAmount = std::min(closeSecond / kMaskSeconds, 1.f);
}

}  // namespace glimtor
