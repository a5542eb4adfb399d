/*
 * Builds the side button that leads to connecting, the offer, and the two notices about the
 * outcome. The offer and the failure notice get the same login button, which closes its popup and
 * calls `GUIEvents::FaceBookLogin`. The `FBLoginDeneme` object comes last, because it is handed
 * the side button and the failure notice and both must exist by then.
 */
#include "game/online/fb_login_deneme.h"
#include "game/ui/animation_manager.h"
#include "scenes/map/map_canvas.h"
#include "scenes/online/windows.h"
#include "scenes/shell/parts.h"

namespace glimtor {
namespace {

// The inbox button uses rank 6 in the same left column, so the two must stay different.
constexpr int kConnectButtonRank = 5;

/// Promises the coins of the first login, for as long as they are to be had.
void AddGiftMarker(Node button, Vec2 at, float size) {
  // The text is made from `kLoginGiftCoins`, so it follows the constant: a value of 50 would read
  // "+50".
  kit::Prize(button, "Gift", {.at = at, .size = size, .amount = fmt::format("+{}", kLoginGiftCoins)})
      .Pulsing()
      .Add<StarCloseFacebook>();
}

// Also adds the popup's `AnimationManager` and wires the close button to it, so callers must not
// do that again. `AddSuccess` has no login button and therefore does its own wiring.
kit::ButtonHandle AddLoginButton(const kit::PopupHandle& popup, Caption label, float y) {
  const auto hub = popup.Add<AnimationManager>();
  popup.CloseButton().OnPress(hub, &AnimationManager::CloseMenu);
  // One press has two handlers, the closing of this popup and the login. The login is given
  // without an object, so it does not go through `hub`.
  const auto button = kit::Button(popup.panel, "FaceBook",
                                  {.at = {0, y},
                                   .size = {400, 104},
                                   .style = kit::kBlue,
                                   .label = std::move(label),
                                   .icon = "icons/glyph-people"})
                          .OnPress(hub, &AnimationManager::CloseMenu)
                          .OnPress(&GUIEvents::FaceBookLogin);
  button.Add<GUIEvents>();
  return button;
}

void AddOffer(Node canvas) {
  const auto popup =
      kit::Popup(canvas, "ConnectNowPopup",
                 {.title = Phrase("CONNECT"), .size = {600, 800}, .ribbon = kit::kBlue, .peek = true});
  AddHintRows(popup.panel, 165,
              {{"icons/trophy", Phrase("Keep your progress safe.")},
               {"icons/friends", Phrase("See your friends on the map.")},
               {"icons/heart", Phrase("Send and receive lives.")}});
  // The button is 400 by 104, so its upper right corner is at (200, 52) from its centre. The
  // marker at (218, 42) sits astride that corner.
  AddGiftMarker(AddLoginButton(popup, Phrase("CONNECT"), -260), {218, 42}, 84);
}

// Leaves the close button without a handler; each caller must wire it, directly or through
// `AddLoginButton`.
kit::PopupHandle AddNotice(Node canvas, std::string_view name, Caption title, std::string_view icon,
                           Caption text) {
  const auto popup = kit::Popup(
      canvas, name, {.title = std::move(title), .size = {600, 680}, .ribbon = kit::kBlue, .peek = true});
  kit::Picture(popup.panel, "Icon", icon, {{0, 80}, {170, 170}}).Pulsing();
  AddSentence(popup.panel, "Note", std::move(text), -68);
  return popup;
}

void AddSuccess(Node canvas) {
  const auto popup = AddNotice(canvas, "ConnectSuccess", Phrase("CONNECTED!"), "icons/friends",
                               Phrase("Your progress is safe, and your friends can find you."));
  const auto hub = popup.Add<AnimationManager>();
  SetLumoMood(popup, "happy");
  // Shares the icon's centre but is wider, 320 against 170. It is added after the icon and the
  // text, so it has to be sent back or it would cover them.
  kit::Rays(popup.panel, "Rays", {{0, 80}, {320, 320}, kit::kHoney.WithAlpha(0.75f)})->SendToBack();
  kit::Button(popup.panel, "Ok", {.at = {0, -200}, .label = Phrase("OK")})
      .OnPress(hub, &AnimationManager::CloseMenu);
  popup.CloseButton().OnPress(hub, &AnimationManager::CloseMenu);
}

Node AddFailure(Node canvas) {
  const auto popup = AddNotice(canvas, "FacebookFailed", Phrase("NOT CONNECTED"), "icons/warning",
                               Phrase("We could not connect. Your progress stays on this device."));
  SetLumoMood(popup, "sad");
  AddLoginButton(popup, Phrase("RETRY"), -200);
  return popup;
}

}  // namespace

void AddConnectWindows(Node canvas) {
  const auto button =
      kit::SideButton(canvas, "FacebookLogin", {.icon = "icons/friends", .label = Phrase("FRIENDS")});
  button.Clicks().OnPress(AnimationManager::OfCanvas(), &AnimationManager::OpenFacebookPopUp);
  AddGiftMarker(button, {42, 40}, 52);
  // Lies almost exactly on the gift marker, (42, 42) against (42, 40), but is smaller, 38 against
  // 52. Each of the two carries its own component.
  kit::Badge(button, "Reminder", std::string("!"), {.at = {42, 42}, .size = 38}).Add<FBConnectSecond>();
  PutInColumn(button, Side::kLeft, kConnectButtonRank);
  AddOffer(canvas);
  AddSuccess(canvas);

  const auto facebook = CreateObject("FBLoginDeneme")->Add<FBLoginDeneme>();
  facebook->facebookButton = button;
  facebook->FacebookFailed = AddFailure(canvas);
}

}  // namespace glimtor
