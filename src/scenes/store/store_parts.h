#pragma once

// What the store's windows are made of.

#include <functional>

#include "game/store/packs.h"
#include "game/store/price_panels.h"
#include "scenes/kit/kit.h"

namespace glimtor::store {

/// Fills `object` when it is first shown: most shop windows are never opened in their scene's life.
void BuildWhenShown(Node object, std::function<void()> build);

/// A popup whose cross closes it through its own hub.
kit::PopupHandle ClosablePopup(Node canvas, std::string_view name, const kit::PopupOptions& options);

/// A picture that floats in front of turning rays and twinkles, on a night-blue plate.
Node AddShowcase(Node panel, std::string_view sprite, kit::Box box);
void AddTwinkles(Node parent, kit::Box box);

/// "Buy", whose "Text" is the product's price.
kit::ButtonHandle AddBuyButton(Node parent, const Pack& pack, kit::Box box);

/// "2h".
Caption HoursCaption(int hours);
/// "Prizes": a row of the contents' icons. Returns those of the boosters.
std::vector<Node> AddPrizes(Node parent, const PackContents& contents, Vec2 at, float size);

struct SaleLayout {
  Vec2 prizesAt;
  float prizeSize;
  kit::Box oldPrice;
  kit::Box button;
  kit::Box discount;
};
/// All of a sale but its picture and its name.
void AddSale(Node panel, const Sale& sale, const SaleLayout& layout);

/// Fades out while a purchase or a gift flies in, whose icons rest in the middle of the screen.
void GiveWayToPurchases(Node object);

/// "Privacy" and "Terms", side by side.
void AddLegalLinks(Node panel, float y, Action privacy, Action terms);

// The windows, one file for each family.
void AddCoinShop(Node canvas);
void AddRemoveAdsShop(Node canvas);
void AddOfferWindows(Node canvas);
void AddSubscriptionWindows(Node canvas);
void BuildPlusOne(Node gift);

}  // namespace glimtor::store
