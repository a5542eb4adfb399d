// The windows that sell one product each.

#include "scenes/store/store_parts.h"

namespace glimtor::store {
namespace {

// One row of the table below. The window's name is not kept here, as AddOffer takes it from the
// pack that the sale names.
struct Offer {
  Sale sale;
  Phrase title;
  kit::Hue ribbon;
  const char* art;
};

// The table has static storage, and the deferred builders depend on that: they keep references to
// these rows and read them when a window is shown.
constexpr Offer kOffers[] = {
    {StarterPrice, Phrase("STARTER PACK"), kit::kPink, "offers/starter"},
    {SpecialPrice, Phrase("SPECIAL OFFER"), kit::kBlue, "offers/special"},
    {BestPrice, Phrase("BEST DEAL"), kit::kOrange, "offers/best"},
    {ExclusivePrice, Phrase("EXCLUSIVE OFFER"), kit::kPink, "offers/exclusive"},
    {Campaign_1price, Phrase("PARTY SALE"), kit::kPink, "offers/campaign-1"},
    {Campaign_2price, Phrase("RAINBOW SALE"), kit::kBlue, "offers/campaign-2"},
    {Campaign_3price, Phrase("STARLIGHT SALE"), kit::kBlue, "offers/campaign-3"},
    {Campaign_4price, Phrase("TREASURE SALE"), kit::kOrange, "offers/campaign-4"},
};

// Makes the popup's frame at once and its contents on first showing. The offer is captured by
// reference, so passing a temporary would leave the builder with a dangling one. The sale's
// product must be known to FindPack, whose result is used unchecked.
void AddOffer(Node canvas, const Offer& offer) {
  const auto popup = ClosablePopup(canvas, FindPack(offer.sale.product)->window,
                                   {.title = offer.title, .size = {616, 940}, .ribbon = offer.ribbon});
  BuildWhenShown(popup, [panel = popup.panel, &offer] {
    AddShowcase(panel, offer.art, {{0, 130}, {524, 350}});
    kit::Inset(panel, "Tray", {{0, -136}, {524, 156}});
    // The prizes sit inside the tray: 104 high at -128, they span -180 to -76, and the tray spans
    // -214 to -58.
    AddSale(panel, offer.sale,
            {.prizesAt = {0, -128},
             .prizeSize = 104,
             .oldPrice = {{0, -250}, {190, 44}},
             .button = {{0, -342}, {380, 112}},
             .discount = {{-214, 250}, {136, 136}}});
  });
}

}  // namespace

void AddOfferWindows(Node canvas) {
  for (const Offer& offer : kOffers) AddOffer(canvas, offer);
}

void AddRemoveAdsShop(Node canvas) {
  // The builder below keeps this reference too, so FindPack must point to data that lasts as long
  // as the window.
  const Pack& pack = *FindPack(kRemoveAdsId);
  const auto popup = ClosablePopup(canvas, pack.window,
                                   {.title = Phrase("NO ADS"), .size = {600, 800}, .ribbon = kit::kBlue});
  BuildWhenShown(popup, [panel = popup.panel, &pack] {
    AddShowcase(panel, "shop/no-ads", {{0, 104}, {500, 260}});
    kit::Label(panel, "Note", Phrase("Play without ad breaks, for good. Videos for rewards stay."),
               {.at = {0, -112}, .size = {490, 140}, .style = kit::kBody, .font = 30});
    // Sold at its plain price, so there is only a buy button, without the old price and discount
    // that AddSale would bring.
    kit::Pulse(AddBuyButton(panel, pack, {{0, -266}, {380, 112}}), 0.03f);
  });
}

}  // namespace glimtor::store
