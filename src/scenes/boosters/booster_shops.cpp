/*
 * Builds two booster shops: one with a single buy button, and one with three packs that can also
 * turn into a shorter five-balls offer. Each builder makes the popup, hands its labels and
 * pictures to the shop behaviour, and ties the buttons to that behaviour. The pack shop changes
 * shape through the behaviour's onLayout event, which may come any number of times.
 */
#include "game/level/boost_shop.h"
#include "game/level/boost_variables.h"
#include "game/level/counter.h"
#include "game/ui/animation_manager.h"
#include "scenes/boosters/popups.h"
#include "scenes/kit/kit.h"

namespace glimtor {
namespace {

constexpr Color kRayColor = Color::Hex(0xFFC93C);
constexpr Vec2 kTallPanel{600, 740};
constexpr Vec2 kShortPanel{600, 620};

/// Hangs from the panel's bottom edge, so that it is never taken for part of what lies behind.
void AddBalance(Node panel) {
  // Half the height reaches the bottom edge and 22 more goes below it, so a panel 740 high gives y
  // = -392.
  const Vec2 below{0, -panel->Size().y / 2 - 22};
  kit::Counter(panel, "Balance", {.at = below, .textName = "Gems"}).text->Self()->Add<Counter>();
}

Ref<Image> AddShowcase(Node parent, Vec2 at, float size) {
  // The rays are half as large again as the icon: 285 for an icon of 190.
  kit::Rays(parent, "Rays", {.at = at, .size = Vec2{size, size} * 1.5f, .color = kRayColor});
  return kit::Picture(parent, "Icon", "icons/booster-aim", {.at = at, .size = {size, size}}).Swaying();
}

BoostShop::Pack AddPack(Node packs, Ref<BoostShop> shop, std::string_view name, float y) {
  const auto button = kit::Button(packs, name, {.at = {0, y}, .size = {460, 88}});
  // The pressed button's node goes along, so one handler can serve the packs and the five-balls
  // button alike.
  button.OnPress(shop, &BoostShop::BuyBoost, button.node);
  const auto style = kit::Outlined(kit::kGreen);
  kit::Picture(button, "Coin", "icons/coin", {.at = {55, 5}, .size = {56, 56}});
  return {kit::Picture(button, "Booster", "icons/booster-color-ball", {.at = {-172, 5}, .size = {68, 68}}),
          kit::Label(button, "Count", {}, {.at = {-55, 5}, .size = {150, 60}, .style = style}),
          kit::Label(button, "Price", {}, {.at = {145, 5}, .size = {116, 60}, .style = style})};
}

/// Moves what hangs on the panel's top or bottom edge along with that edge.
void Resize(Node panel, Vec2 size) {
  // From 740 to 620 the shift is -60: a part at 105 goes down to 45, and the balance goes from
  // -392 up to -332, again 22 below the edge. A part at exactly 0 moves with the lower ones.
  const float shift = (size.y - panel->Size().y) / 2;
  for (const Node part : panel->Children()) {
    const Vec2 at = part->LocalPosition();
    part->SetLocalPosition({at.x, at.y + (at.y > 0 ? shift : -shift)});
  }
  panel->SetSize(size);
}

}  // namespace

void AddSingleBoosterShop(Node canvas) {
  const auto popup =
      kit::Popup(canvas, "BoostShopSingle", {.size = {600, 680}, .ribbon = kit::kBlue, .titled = true});
  const auto shop = popup.Add<BoostShopMap>();
  shop->icons = {"icons/booster-aim", "icons/booster-third-ball"};
  // Two entries for the two icons: either booster costs kPrice, whichever of the lists is read.
  shop->pricesmap = shop->pricesgame = {BoostVariables::kPrice, BoostVariables::kPrice};
  shop->header = popup.title;
  shop->icon = AddShowcase(popup.panel, {0, 45}, 190);
  shop->description = kit::Label(popup.panel, "Description", {},
                                 {.at = {0, -115}, .size = {480, 90}, .style = kit::kBody, .font = 30});
  shop->price =
      kit::PriceButton(popup.panel, "BuyBoost", {.at = {0, -225}, .size = {380, 104}, .label = Phrase("BUY")})
          .OnPress(shop, &BoostShopMap::BuyBoost)
          .text;
  AddBalance(popup.panel);
  popup.CloseButton().OnPress(popup.Add<AnimationManager>(), &AnimationManager::CloseMenuBoostShopSingle);
}

void AddBoosterPackShop(Node canvas) {
  const auto popup =
      kit::Popup(canvas, "BoostShop", {.size = kTallPanel, .ribbon = kit::kBlue, .titled = true});
  const Node panel = popup.panel;
  const auto shop = popup.Add<BoostShop>();
  shop->icons = {"icons/booster-five-balls", "icons/booster-color-ball", "icons/booster-fire-ball"};
  shop->prices2 = {14, 70, 120};
  shop->prices3 = {15, 75, 130};
  shop->head = popup.title;

  const Node showcase = kit::Group(panel, "Showcase", {.at = {0, 105}});
  shop->icon = AddShowcase(showcase, {-160, 0}, 140);
  shop->description =
      kit::Label(showcase, "Description", {}, {.at = {88, 0}, .size = {320, 170}, .style = kit::kBody});
  const Node packs = kit::Group(panel, "Packs");
  // The rows are 100 apart and 88 high, which leaves a gap of 12.
  shop->packs = {AddPack(packs, shop, "BuyBoost", -56), AddPack(packs, shop, "BuyBoost2", -156),
                 AddPack(packs, shop, "BuyBoost3", -256)};
  const auto fiveBalls = kit::PriceButton(
      panel, "BuyBoost5Ball",
      {.at = {0, -240}, .size = {380, 104}, .label = Phrase("BUY"), .price = BoostShop::kFiveBallsPrice});
  fiveBalls.OnPress(shop, &BoostShop::BuyBoost, fiveBalls.node);
  AddBalance(panel);
  popup.CloseButton().OnPress(popup.Add<AnimationManager>(), &AnimationManager::CloseMenu);

  // The nodes are captured by value, since the handler runs after this function has returned. A
  // repeated layout of the same kind shifts nothing.
  shop->onLayout.Add([=](bool isShort) {
    packs->SetActive(!isShort);
    fiveBalls->SetActive(isShort);
    Resize(panel, isShort ? kShortPanel : kTallPanel);
    // Resize moves this group too. Left alone, it would rise from 0 to 60 as the panel shrinks,
    // count as an upper part from then on, and rise to 120 as the panel grows back.
    packs->SetLocalPosition({});
  });
}

}  // namespace glimtor
