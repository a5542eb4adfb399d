// "GemsShop": bundles to leaf through, five coin packs, and the ways to lose or to watch advertisements.

#include "game/store/purchaser.h"
#include "game/store/scroll_snap_rect.h"
#include "game/store/shop_conditions.h"
#include "scenes/progress/counters.h"
#include "scenes/store/store_parts.h"

namespace glimtor::store {
namespace {

// The panel and "Banners" are siblings that share kPanelPlace. With the same origin, equal scales
// keep them aligned; moving only one of them would make the pages drift while the shop springs
// open.
constexpr Vec2 kPanelSize{648, 1150};
constexpr Vec2 kPanelPlace{0, -58};

constexpr Vec2 kPageSize{568, 244};
constexpr float kPagesY = 296;
// The dots lie in the narrow gap between pages and rows. A page ends at 296 - 122 = 174 and the
// first row begins at 94 + 51 = 145, so dots 16 high at 162 take up 154 to 170.
constexpr float kPageIconsY = 162;

constexpr Vec2 kRowSize{556, 102};
constexpr float kFirstRowY = 94;
// Rows are 102 high, so a pitch of 105 leaves 3 between them.
constexpr float kRowPitch = 105;
constexpr float kFootY = -448;

// Indexed by tier, with five entries, so kTopSpendTier may not go above 4. Each entry lists the
// product ids of one "Shop" in the order of its rows.
constexpr CoinPacks kPacksByTier[] = {ShopPrices1, ShopPrices2, ShopPrices3, ShopPrices4, ShopPrices5};
// Parallel to ShopPricesBanners: the name at an index belongs to the sale at the same index, so
// both need the same order and there must be a name for each sale.
constexpr Phrase kBundleNames[] = {Phrase("TINY BUNDLE"), Phrase("HANDY BUNDLE"), Phrase("BIG BUNDLE"),
                                   Phrase("HUGE BUNDLE"), Phrase("MEGA BUNDLE")};

/// "Banners" lies beside the panel and not on it, yet has to spring open with it.
class MovesWith final : public Behaviour {
 public:
  explicit MovesWith(Node leader) : leader_(leader) {}

 private:
  // Copies the leader in LateUpdate, so that changes made to it earlier in the frame are followed
  // in that frame. The scale is written only when it differs, the opacity each time.
  void LateUpdate() override {
    if (Self()->LocalScale() != leader_->LocalScale()) Self()->SetLocalScale(leader_->LocalScale());
    Self()->SetOpacity(leader_->Opacity());
  }

  // Must outlive this behaviour, as it is read on each LateUpdate without a check. Here both
  // belong to the same popup.
  Node leader_;
};

/// The shop's own bar covers the scene's, and is where its purchases fly to.
void AddCounters(Node shop) {
  kit::Picture(shop, "TopBar", "ui/bar", {.at = {0, -44}, .size = {720, 136}}).Pin(kTop).FullWidth(-40);
  AddLivesCounter(shop, {.at = {-160, -50}, .pin = kTop, .textName = "LifesTimer"});
  AddCoinsCounter(shop, {.at = {160, -50}, .pin = kTop});
}

void AddBundlePage(Node pages, int index) {
  const Sale& sale = ShopPricesBanners[index];
  // FindPack is used without a null check, so each banner sale must name a known product. Art is
  // numbered from 1: index 0 shows "shop/bundle-1".
  const Node page = kit::Group(pages, FindPack(sale.product)->name, {.size = kPageSize});
  kit::Picture(page, "Card", "ui/row-gold", {.size = {kRowSize.x, kPageSize.y - 4}});
  AddShowcase(page, fmt::format("shop/bundle-{}", index + 1), {{-164, 2}, {204, 210}});
  kit::Label(page, "Name", kBundleNames[index],
             {.at = {106, 88}, .size = {310, 40}, .style = kit::Outlined(kit::kOrange), .font = 30});
  AddSale(page, sale,
          {.prizesAt = {106, 24},
           .prizeSize = 68,
           .oldPrice = {{6, -68}, {116, 30}},
           .button = {{168, -68}, {188, 72}},
           .discount = {{-236, 78}, {84, 84}}});
}

// Needs one dot for each page, so both loops run over ShopPricesBanners. The dots are placed
// relative to the banner, hence 162 - 296 = -134.
void AddPageControls(Node banner, Ref<ScrollSnapRect> pager) {
  const Node icons = kit::Line(banner, "Dots", {.at = {0, kPageIconsY - kPagesY}, .gap = 10});
  for (std::size_t i = 0; i < ShopPricesBanners.size(); ++i) {
    kit::Picture(icons, "Dot", "ui/circle", {.size = {16, 16}, .color = Color::Hex(0xEE3A7C)});
  }
  pager->pageSelectionIcons = icons;
  pager->selectedPage = "ui/circle";
  pager->unselectedPage = "ui/ring";
  // Half a page plus 20 gives 304. The arrows are 60 wide and reach 334, a little past the panel's
  // edge at 324.
  const float reach = kPageSize.x / 2 + 20;
  pager->previousButton =
      kit::RoundButton(banner, "Previous", {.at = {-reach, 0}, .size = 60, .icon = "icons/glyph-left"})
          .Clicks()
          .OnPress(pager, &ScrollSnapRect::PreviousScreen);
  pager->nextButton =
      kit::RoundButton(banner, "Next", {.at = {reach, 0}, .size = 60, .icon = "icons/glyph-right"})
          .Clicks()
          .OnPress(pager, &ScrollSnapRect::NextScreen);
}

/// Every tier can leaf through all bundles, and starts at its own.
Node AddBanner(Node banners, int tier) {
  const Node banner = kit::Group(banners, fmt::format("Banner{}", tier + 1), {.at = {0, kPagesY}}).Hidden();
  const auto list =
      kit::ScrollList(banner, "Pages", {.size = kPageSize, .axis = Axis::kHorizontal, .gap = 0});
  // Runs after AddBanner has returned, so everything is captured by value. Capturing by reference
  // would leave tier and list dangling.
  BuildWhenShown(banner, [=] {
    for (int i = 0; i < std::ssize(ShopPricesBanners); ++i) AddBundlePage(list.content, i);
    // The pages are laid out before the pager is added, so that it meets them in their final
    // places.
    list.content->Get<Stack>()->Arrange();
    const Ref<ScrollSnapRect> pager = list.Add<ScrollSnapRect>();
    // Page index and tier are the same number here: "Banner3" has tier 2 and opens on page 2, "BIG
    // BUNDLE".
    pager->startingPage = tier;
    AddPageControls(banner, pager);
  });
  return banner;
}

/// The fly-in starts its coins from "star" and its hours from "heart".
void AddPackRow(Ref<CoinPackPanel> panel, const Pack& pack, float y) {
  const Node row = kit::Row(panel->Self(), pack.name, {.at = {0, y}, .size = kRowSize});
  // The position in AllPacks picks the art, so pack must be a reference to the element itself; the
  // address of a copy would make this subtraction meaningless. The first pack gives 1 and
  // "shop/coins-1".
  const auto number = &pack - AllPacks().data() + 1;
  kit::Picture(row, "star", fmt::format("shop/coins-{}", number), {.at = {-212, 6}, .size = {122, 106}});
  kit::Label(row, "Amount", pack.contents.coins,
             {.at = {-96, 2}, .size = {104, 56}, .style = kit::kGold, .font = 42});
  const Node heart = kit::Prize(row, "heart",
                                {.at = {2, 6},
                                 .size = 62,
                                 .icon = "icons/heart-infinite",
                                 .amount = HoursCaption(pack.contents.unlimitedHours)});
  // The heart is made even for a pack without hours and then switched off, so the row has the same
  // children either way.
  heart->SetActive(pack.contents.unlimitedHours > 0);
  if (pack.removesAds) {
    // The sign stands to the right of a visible heart, from 37 to 95 and clear of the buy button
    // at 105. Without hours it moves to 2, into the heart's place.
    const float x = heart->IsActive() ? 66 : 2;
    panel->removeAds.push_back(kit::Picture(row, "noads", "icons/no-ads", {.at = {x, 3}, .size = {58, 58}}));
  }
  AddBuyButton(row, pack, {{186, 2}, {162, 72}});
}

Node AddRemoveAdsRow(Node shop) {
  // Lines up with the rows above: 380 wide at -88, it starts at -278 like them. "RewardedAds"
  // fills the rest, from 110 to 278.
  const Node row =
      kit::Row(shop, "RemoveAds", {.at = {-88, kFootY}, .size = {380, 116}, .sprite = "ui/row-green"});
  kit::Picture(row, "Art", "shop/no-ads", {.at = {-124, 4}, .size = {116, 100}});
  kit::Label(row, "Name", Phrase("NO ADS"),
             {.at = {56, 36}, .size = {220, 30}, .style = kit::kBrown, .font = 24});
  AddBuyButton(row, *FindPack(kRemoveAdsId), {{56, -14}, {200, 66}});
  return row;
}

Node AddPackList(Node shops, int tier) {
  const Node shop = kit::Group(shops, fmt::format("Shop{}", tier + 1)).Hidden();
  BuildWhenShown(shop, [=] {
    const Ref<CoinPackPanel> panel = shop->Add<CoinPackPanel>();
    // Starts one pitch too high because the loop lowers y before each use. The rows come out at
    // 94, -11, -116, -221 and so on.
    float y = kFirstRowY + kRowPitch;
    for (const char* id : kPacksByTier[tier]) AddPackRow(panel, *FindPack(id), y -= kRowPitch);
    panel->removeAdsButton = AddRemoveAdsRow(shop);
  });
  return shop;
}

// Belongs to the panel and not to a tier's list, so one button serves whichever "Shop" is shown.
void AddVideoButton(Node panel, Ref<ShopConditions> shop) {
  const auto button =
      kit::Button(panel, "RewardedAds", {.at = {194, kFootY}, .size = {168, 112}, .style = kit::kViolet});
  kit::Picture(button, "Art", "shop/free-coins", {.at = {0, 22}, .size = {104, 90}}).Swaying();
  kit::Label(button, "Free", Phrase("+1 FREE"), {.at = {0, -24}, .size = {140, 32}, .font = 24});
  button.OnPress(shop, &ShopConditions::ShowRewarded);
}

}  // namespace

void AddCoinShop(Node canvas) {
  const auto popup = ClosablePopup(canvas, "GemsShop", {.title = Phrase("SHOP"), .size = kPanelSize});
  popup.panel->SetLocalPosition(kPanelPlace);
  const auto shop = popup.Add<ShopConditions>();
  const Node shops = kit::Group(popup.panel, "Shops");
  const Node banners = kit::Group(popup, "Banners", {.at = kPanelPlace});
  banners->Add<MovesWith>(popup.panel);
  // Makes a hidden list and a hidden banner for each tier, stored under the same index. Their
  // contents are built only when shown, so tiers that stay hidden cost little more than an empty
  // group.
  for (int tier = 0; tier <= kTopSpendTier; ++tier) {
    shop->Shops[tier] = AddPackList(shops, tier);
    shop->Banners[tier] = AddBanner(banners, tier);
  }
  AddVideoButton(popup.panel, shop);
  shop->RestoreButton = kit::Link(popup.panel, "Restore", Phrase("Restore purchases"), {{0, -520}, {300, 36}})
                            .OnPress(&Purchaser::RestorePurchases);
  AddCounters(popup);
  // The counters stay for the icons to land on; the rest of the shop is done with by then, as it closes
  // when they have landed.
  for (const Node givesWay : {popup.panel, banners}) GiveWayToPurchases(givesWay);
  // The counters were added after the panel and would lie over it. The panel is raised first and
  // the banners second, since the pages must end up on top of the panel.
  popup.panel->BringToFront();
  banners->BringToFront();
}

}  // namespace glimtor::store
