/*
 * Fills in prices and hides what doesn't apply whenever a shop part is enabled. Both kinds of
 * price are looked up at once and again after a short delay, through OnSale.
 */
#include "game/store/price_panels.h"

#include "engine/ui/text.h"
#include "game/common/saved_game.h"
#include "game/store/prices.h"
#include "services/services.h"

namespace glimtor {
namespace {

/// A window that opens with its scene looks again, as the store may answer a few frames later.
constexpr float kSecondLookDelay = 0.2f;

// A product that the store knows but doesn't have available counts as missing, so callers test one
// pointer.
const services::Product* OnSale(std::string_view id) {
  const services::Product* product = services::Store().FindProduct(id);
  return product && product->available ? product : nullptr;
}

}  // namespace

void PriceText::OnEnable() {
  Fill();
  After(kSecondLookDelay, &PriceText::Fill);
}

void PriceText::Fill() {
  // With no product the text stays as it was, and the second look may still fill it.
  if (const services::Product* product = OnSale(product_)) Self()->Get<Text>()->SetText(product->price_text);
}

void SalePanel::OnEnable() {
  for (const Node booster : Boosters) booster->SetActive(HighestLevelWon() >= sale_.boostersFromLevel);
  Fill();
  After(kSecondLookDelay, &SalePanel::Fill);
}

void SalePanel::Fill() {
  const services::Product* product = OnSale(sale_.product);
  const std::string crossedOut =
      product ? CrossedOutPrice(product->price, sale_.percent, product->currency, services::Device().Locale())
              : "";
  // An empty string means that there is no price to cross out; the second look can bring the label
  // back.
  DiscountPriceText->Self()->SetActive(!crossedOut.empty());
  if (!crossedOut.empty()) DiscountPriceText->SetText(crossedOut);
}

void CoinPackPanel::OnEnable() {
  for (const Node mark : removeAds) mark->SetActive(!AreAdsRemoved());
  removeAdsButton->SetActive(!AreAdsRemoved());
}

}  // namespace glimtor
