/*
 * Puts the store into scenes: the purchaser with its status popup, the consent question, the
 * shops, and the offers with their side buttons. The public functions are separate bundles, and
 * each takes a canvas that must already hold what it looks up. AddMenuStore and AddShops both call
 * AddPurchaser, so using both on one canvas would make two purchasers and two status popups.
 * AddMapOffers also needs the canvas's AnimationManager, which AddShell adds.
 */
#include "scenes/store/store_scenes.h"

#include "game/store/ad_mediation_start.h"
#include "game/store/campaigns.h"
#include "game/store/gdpr.h"
#include "game/store/purchase_status.h"
#include "game/store/purchaser.h"
#include "game/store/subscription_info_holder.h"
#include "game/store/super_sale.h"
#include "game/ui/animation_manager.h"
#include "scenes/map/map_canvas.h"
#include "scenes/store/store_parts.h"

namespace glimtor {
namespace {

// "CampaignButton" and "SuperCamp" both take this rank on the right side, and the VIP button takes
// the next.
constexpr int kCampaignRank = 3;
constexpr int kSubscriptionRank = 4;

// Returns a hidden group and not just the label, so that icons and the spinner can be added to it
// and appear together with the text.
Node AddStatusLine(Node panel, std::string_view name, Phrase text) {
  const Node line = kit::Group(panel, name).Hidden();
  kit::Label(line, "Text", text, {.at = {0, -22}, .size = {450, 100}, .style = kit::kBody, .font = 32});
  return line;
}

void AddPurchaseStatus(Node canvas) {
  const auto popup = kit::Popup(canvas, "PurchaseStatus", {.size = {560, 500}});
  const auto status = popup.Add<PurchaseStatus>();
  const Node underWay = AddStatusLine(popup.panel, "UnderWay", Phrase("Talking to the store…"));
  const Node offline = AddStatusLine(popup.panel, "Offline", Phrase("There is no internet connection."));
  const Node failed = AddStatusLine(popup.panel, "Failed", Phrase("The purchase did not go through."));
  // The lines go over as a bare list, so their meaning lies in the order: under way, offline,
  // failed. Keep it when adding a state.
  status->StatusTextObject = {underWay, offline, failed};

  // Shared by the icons of all three lines, so the sign stays in place when one line gives way to
  // another.
  const kit::PictureOptions sign{.at = {0, 112}, .size = {136, 136}};
  kit::Picture(underWay, "Icon", "icons/shop", sign).Bobbing();
  kit::Spinner(underWay, "Spinner", {.at = {0, -132}, .size = {96, 96}});
  for (const Node line : {offline, failed}) kit::Picture(line, "Icon", "icons/warning", sign).PoppingIn();
  // There is no cross here; the button closes the popup through PurchaseStatus, which also
  // receives the button itself.
  status->ContinueButton =
      kit::Button(popup.panel, "Close", {.at = {0, -138}, .size = {320, 96}, .label = Phrase("CONTINUE")})
          .OnPress([] {
            PlaySound(sfx::close);
            PurchaseStatus::Dismiss();
          });
}

/// The store may answer in any scene.
void AddPurchaser(Node canvas) {
  CreateObject("Purchaser")->Add<Purchaser>();
  AddPurchaseStatus(canvas);
}

void AddConsent(Node canvas) {
  // Untagged, so that the back key does not get round the question.
  const auto popup = kit::Popup(canvas, "GDPR",
                                {.title = Phrase("YOUR PRIVACY"),
                                 .size = {620, 780},
                                 .ribbon = kit::kBlue,
                                 .peek = true,
                                 .tagged = false});
  // The behaviour sits on an object of its own and not in the popup, so hiding the popup does not
  // switch it off.
  const Ref<GDPR> consent = CreateObject("Consent")->Add<GDPR>();
  consent->GDPRpop = popup;
  // Both buttons are looked up by name now, so "PlayMain" and "Login" must be on the canvas before
  // AddMenuStore is called.
  consent->PlayBtn = canvas->Child("PlayMain");
  consent->FacebookButton = canvas->Child("Login");
  kit::Label(popup.panel, "Note",
             Phrase("Ads keep this game free. By accepting, you agree that we and our partners use your "
                    "device's advertising ID to show you personalised ads."),
             {.at = {0, 66}, .size = {500, 300}, .style = kit::kBody, .font = 30});
  store::AddLegalLinks(popup.panel, -130, &GDPR::Privacy, &GDPR::Terms);
  kit::Button(popup.panel, "Accept", {.at = {0, -254}, .size = {380, 112}, .label = Phrase("ACCEPT")})
      .Clicks()
      .OnPress(consent, &GDPR::AcceptConditions);
}

void AddSubscriptionButton(Node canvas) {
  // The group starts hidden and the button inside it does not, so showing the group is enough to
  // reveal the button.
  const Node holder = kit::Group(canvas, "SubscriptionButton").Hidden();
  kit::SideButton(holder, "Button", {.icon = "icons/vip", .label = Phrase("VIP")}).OnPress([] {
    PlaySound(sfx::button);
    SubscriptionInfoHolder::OpenSubscriptionPanel();
  });
  PutInColumn(holder, Side::kRight, kSubscriptionRank);
  // The badge is optional: a scene without this node just goes without it. Where the node exists,
  // it has to be made before AddMapOffers, as it is looked up only once.
  if (const Node pin = Find("Character1/Canvas1")) {
    kit::Picture(pin, "VipBadge", "icons/vip", {.at = {46, 116}, .size = {60, 60}}).Hidden();
  }
}

void AddSaleButtons(Node canvas) {
  const auto campaign =
      kit::SideButton(canvas, "CampaignButton", {.icon = "icons/sale", .label = Phrase("SALE")});
  campaign.OnPress(&OpenRunningCampaign);
  // Only the icon sways, so the caption and the button itself stay still.
  kit::Sway(campaign.icon->Self(), 8);
  PutInColumn(campaign, Side::kRight, kCampaignRank);

  const auto superSale = kit::SideButton(canvas, "SuperCamp", {.icon = "icons/shop"});
  superSale.OnPress(canvas->Get<AnimationManager>(), &AnimationManager::StarterBestOpen)
      ->SetActive(IsSuperSaleOn());
  // Whether the sale is on was asked once, just above, while the scene is built. The button gets
  // no label of its own, because this counter sits on its text.
  superSale.text->Self()->Add<LIFESCampaigneAddCounter>();
  PutInColumn(superSale, Side::kRight, kCampaignRank);
}

}  // namespace

void AddLastingStoreObjects() {
  CreateObject("AdMediationStart")->Add<AdMediationStart>();
  // The VIP button reaches this class through a static call, so no reference to the object needs
  // to be passed on.
  CreateObject("SubscriptionInfoHolder")->Add<SubscriptionInfoHolder>();
}

void AddMenuStore(Node canvas) {
  AddPurchaser(canvas);
  AddConsent(canvas);
}

// Adds the purchaser along with the windows that sell, since their buy buttons call Purchaser
// directly.
void AddShops(Node canvas) {
  AddPurchaser(canvas);
  store::AddCoinShop(canvas);
  store::AddRemoveAdsShop(canvas);
}

void AddMapOffers(Node canvas) {
  store::AddOfferWindows(canvas);
  store::AddSubscriptionWindows(canvas);
  AddSubscriptionButton(canvas);
  AddSaleButtons(canvas);
}

// Registers BuildPlusOne itself, which fills the node it is given when the template is used.
void AddStoreTemplates(Catalogue& catalogue) { catalogue.templates["Prefabs/PlusOne"] = store::BuildPlusOne; }

}  // namespace glimtor
