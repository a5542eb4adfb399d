/*
 * Builds the card that invites friends and the window that previews a shared picture. AddSharing
 * creates the Vorrel object first, because AddPreview stores its window and its picture in that
 * object and binds the send button to it. The same object is then returned for other builders to
 * use.
 */
#include "game/common/layers.h"
#include "game/common/sounds.h"
#include "game/online/vorrel.h"
#include "scenes/online/windows.h"
#include "scenes/shell/parts.h"

namespace glimtor {
namespace {

void AddInviteCard(Node canvas) {
  // In a level the card hangs on the canvas itself. Elsewhere it goes under "MenuPlay", which is
  // looked up right here and so has to be built before.
  const auto card = kit::Popup(InGameScene() ? canvas : canvas->Child("MenuPlay"),
                               InGameScene() ? "MenuShareInvite" : "InviteShare",
                               {.title = Phrase("PLAY WITH ME!"), .size = {600, 780}, .peek = true});
  SetLumoMood(card, "happy");
  kit::Rays(card.panel, "Rays", {{0, 50}, {460, 460}, kit::kHoney.WithAlpha(0.75f)})->SendToBack();
  kit::Picture(card.panel, "Logo", "logo/english", {{0, 60}, {480, 270}});
  kit::Picture(card.panel, "Friends", "icons/friends", {{0, -205}, {200, 200}});
}

void AddPreview(Node canvas, Ref<Vorrel> sharing) {
  const auto popup = kit::Popup(canvas, "SharePreview",
                                {.title = Phrase("SHARE"), .size = {600, 1000}, .ribbon = kit::kBlue});
  kit::Inset(popup.panel, "Inset", {{0, 15}, {500, 620}});
  sharing->SharePopupWindow = popup;
  // 470 by 590 inside the inset of 500 by 620 leaves a rim of 15 on each side.
  sharing->SharePopupImage = kit::Picture(popup.panel, "Picture", "ui/white", {{0, 15}, {470, 590}});
  kit::Button(popup.panel, "Send",
              {.at = {0, -372}, .size = {380, 104}, .label = Phrase("SHARE"), .icon = "icons/glyph-share"})
      .OnPress(sharing, &Vorrel::ShareScreenshot);
  popup.CloseButton().OnPress([] { PlaySound(sfx::close); }).Hides(popup);
}

}  // namespace

Ref<Vorrel> AddSharing(Node canvas) {
  const auto sharing = CreateObject("Vorrel")->Add<Vorrel>();
  sharing->BorderLeft = sharing->BorderRight = 0;  // A card's ribbon is as wide as the screen.
  sharing->SharePopupWatermark = kit::Label(canvas, "ShareWatermark", std::string("Bubble Glimtor"),
                                            {.at = {0, -478}, .style = kit::kGold, .font = 30})
                                     .Hidden();
  // The label belongs to the canvas and not to the popup, so it needs a place in the popup layer
  // of its own.
  sharing->SharePopupWatermark->SetSorting({sorting::kPopup, 1});
  AddInviteCard(canvas);
  AddPreview(canvas, sharing);
  return sharing;
}

}  // namespace glimtor
