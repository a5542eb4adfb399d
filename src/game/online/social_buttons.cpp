/*
 * Opens a social page on a click, in some buttons only if the camera's height or the popups on
 * show allow it. Both are read afresh each time, so no state is kept between clicks.
 */
#include "game/online/social_buttons.h"

#include <algorithm>
#include <array>

#include "engine/render/camera.h"
#include "game/ui/links.h"
#include "services/services.h"

namespace glimtor {
namespace {

using services::Device;

constexpr int kLikeButtonsHeight = 271;

bool IsCameraAsHighAs(int height) {
  // The limit itself counts: at exactly 271 the like buttons answer.
  return Camera::Main()->Self()->Position().y >= static_cast<float>(height);
}

}  // namespace

void FaceMedia::OnClick() {
  constexpr std::array kPopups{"MenuPlay", "GemsShop", "MenuSettings",
                               "LiveShop", "Tutorial", "RemoveAdsShop"};
  // One shown popup from the list is enough to swallow the click.
  if (std::ranges::none_of(kPopups, IsShownInCanvas)) OpenPage("kelvarin_facebook");
}

void InstMedia::OnClick() { OpenPage("kelvarin_instagram"); }

void TwiMedia::OnClick() { OpenPage("twitter"); }

void LikeButton::OnClick() {
  if (IsCameraAsHighAs(kLikeButtonsHeight)) OpenPage("facebook");
}

void LikeButtonIns::OnClick() {
  if (IsCameraAsHighAs(kLikeButtonsHeight) && !IsShownInCanvas("LiveShop")) OpenPage("instagram");
}

void LikeButtonTwitter::OnClick() {
  if (IsCameraAsHighAs(kLikeButtonsHeight) && !IsShownInCanvas("MenuPlay")) OpenPage("twitter");
}

void SocialMedia::Update() {
  // Set on each update, so the buttons go away again when the camera comes down.
  for (const Node button : {twitter, facebook, instagram}) button->SetActive(IsCameraAsHighAs(hideVar));
}

}  // namespace glimtor
