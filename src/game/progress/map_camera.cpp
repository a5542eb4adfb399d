#include "game/progress/map_camera.h"

#include <algorithm>

#include "engine/host/input.h"
#include "engine/render/camera.h"
#include "game/common/keys.h"
#include "game/common/order.h"

namespace glimtor {
namespace {

constexpr float kGlideFriction = 10;
/// A reference pixel of the finger's last step, as world units a second.
constexpr float kGlideSpeed = 60.f / 30;
constexpr float kSlowestGlide = 0.05f;
/// A finger that rested this long before it lifted has put the map down, not thrown it.
constexpr double kRest = 0.1;
constexpr float kLongestTap = 0.25f;

}  // namespace

// Before the level buttons and the scenery, which follow the view.
int MapCamera::Order() const { return order::kPlayerState; }

void MapCamera::Start() {
  if (OnMainMap() && Prefs().GetInt(key::kOpenMenuPlay) == 0)
    SetPosition({Prefs().GetFloat(key::kLastPosMapCam), 0});
}

void MapCamera::SetPosition(Vec2 position) {
  const float half = Camera->ViewSize().x / 2;
  const float x = std::isfinite(position.x) ? position.x : 0;
  Self()->SetPosition({std::min(std::max(x, Bounds.min + half), Bounds.max - half), 0});
}

void MapCamera::setBound(float border) { Bounds.max = Camera->halfHeight + border; }

MapCamera::Span MapCamera::View() const { return {Camera->View().min.x, Camera->View().max.x}; }

void MapCamera::Update() {
  if (IsAnyPopupOpen()) {
    touched = false;
    deltaV = 0;
    return;
  }
  if (Input().TouchBegan()) {
    touched = !Input().IsOverInterface();
    dragged_ = false;
    deltaV = 0;
    firstV = prevPosition_ = Input().ScreenPosition();
  }
  touched ? FollowFinger() : Glide();
}

void MapCamera::FollowFinger() {
  const Vec2 finger = Input().ScreenPosition();
  if (finger != prevPosition_) {
    const Vec2 step = Camera->ScreenToWorld(prevPosition_) - Camera->ScreenToWorld(finger);
    dragged_ |= Distance(Camera->ScreenToWorld(firstV), Camera->ScreenToWorld(finger)) > kLongestTap;
    SetPosition(Self()->Position() + step);
    deltaV = step.x * kPixelsPerUnit;
    prevPosition_ = finger;
    lastMoveTime_ = Clock().Now();
  }
  touched = Input().TouchHeld();
  if (!touched && (!dragged_ || Clock().Now() - lastMoveTime_ > kRest)) deltaV = 0;
}

void MapCamera::Glide() {
  if (std::abs(deltaV) < kSlowestGlide) return;
  deltaV -= deltaV * Clamp01(DeltaTime() * kGlideFriction);
  SetPosition(Self()->Position() + Vec2{deltaV * kGlideSpeed * DeltaTime(), 0});
}

}  // namespace glimtor
