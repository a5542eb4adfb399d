/*
 * Holds the pieces from which the store's windows are put together: deferred building, showcases,
 * prizes, buy buttons and whole sales. AddSale joins most of them, making the prize row, the
 * crossed-out price, the buy button and the discount, and gives the first two to a SalePanel.
 * Purchases start in the handler of AddBuyButton, which passes the product's id to Purchaser.
 * Sizes mostly derive from the box or size the caller gives, so one piece fits both small pages
 * and large popups.
 */
#include "scenes/store/store_parts.h"

#include "engine/render/particle_system.h"
#include "game/flyin/in_out_manager_new.h"
#include "game/store/purchaser.h"
#include "game/ui/animation_manager.h"

namespace glimtor::store {
namespace {

class DeferredBuilder final : public Behaviour {
 public:
  explicit DeferredBuilder(std::function<void()> build) : build_(std::move(build)) {}

 private:
  void Wake() override { Assemble(build_); }

  // Kept after it has run, so whatever the function captured lives as long as this behaviour.
  std::function<void()> build_;
};

Ref<Text> AddCrossedOutPrice(Node parent, kit::Box box) {
  // Made without a price and returned, so that AddSale can hand it to the SalePanel. The font
  // follows the height: a box 44 high gets 31.68.
  const auto label =
      kit::Label(parent, "DiscountPrice", {},
                 {.at = box.at, .size = box.size, .style = kit::kSmall, .font = box.size.y * 0.72f});
  // A child of the label, so it hides and moves with the price. Stretching lets the sprite fill
  // this thin shape whatever its own proportions.
  kit::Picture(label, "Stroke", "ui/white", {.size = {box.size.x * 0.95f, 3}, .color = Color::Hex(0xE8283C)})
      .Turned(6)
      .image->fit = Image::Fit::kStretch;
  return label;
}

}  // namespace

void BuildWhenShown(Node object, std::function<void()> build) {
  // The function runs later than the call, so it may capture only values or references to data
  // that lasts.
  object->Add<DeferredBuilder>(std::move(build));
}

kit::PopupHandle ClosablePopup(Node canvas, std::string_view name, const kit::PopupOptions& options) {
  const auto popup = kit::Popup(canvas, name, options);
  // Gives the popup an AnimationManager of its own, so the cross closes this popup and callers
  // need not attach a hub for that.
  popup.CloseButton().OnPress(popup.Add<AnimationManager>(), &AnimationManager::CloseMenu);
  return popup;
}

void AddTwinkles(Node parent, kit::Box box) {
  const ParticleLook look{.sprites = {"fx/twinkle"},
                          .blend = Blend::kAdditive,
                          .rate = 6,
                          .life = {0.6f, 1.1f},
                          .box = box.size,
                          .scale = {0.25f, 0.6f},
                          .spin = {-60, 60},
                          .fadeIn = 0.4f,
                          .fadeOut = 0.5f};
  kit::Group(parent, "Twinkles", {.at = box.at}).Add<ParticleSystem>(look);
}

Node AddShowcase(Node panel, std::string_view sprite, kit::Box box) {
  const Node plate = kit::Picture(panel, "Showcase", "shop/plate", {box.at, box.size});
  const Node light = kit::Group(plate, "Light", {.size = box.size - Vec2{20, 20}});
  // The rays are a square as wide as the box and would stick out of a flat plate: for 524 by 350
  // they are 524 high. Clipping cuts them to the light's 504 by 330. The art and twinkles are
  // children of the plate instead, so they are not cut.
  light->SetClipsChildren(true);
  kit::Rays(light, "Rays", {.size = {box.size.x, box.size.x}, .color = kit::kHoney.WithAlpha(0.75f)});
  kit::Picture(plate, "Art", sprite, {.size = box.size - Vec2{24, 24}}).Bobbing();
  AddTwinkles(plate, {.size = box.size * 0.8f});
  return plate;
}

kit::ButtonHandle AddBuyButton(Node parent, const Pack& pack, kit::Box box) {
  const auto button = kit::Button(parent, "Buy", {.at = box.at, .size = box.size, .label = Phrase("BUY")});
  // PriceText sits on the button's own text and works from the product id.
  button.text->Self()->Add<PriceText>(pack.id);
  // Copies the id, so the handler does not depend on the pack reference after this returns.
  return button.OnPress([id = pack.id] {
    PlaySound(sfx::button);
    Purchaser::BuyConsumable(id);
  });
}

Caption HoursCaption(int hours) { return Phrase("{0}h").With(hours); }

std::vector<Node> AddPrizes(Node parent, const PackContents& contents, Vec2 at, float size) {
  // The gap grows with the icons. At size 104 it is 20.8, so all four kinds of prize take 478.4
  // and fit the offer windows' tray of 524.
  const Node row = kit::Line(parent, "Prizes", {.at = at, .gap = size * 0.2f});
  const auto add = [&](std::string_view name, std::string_view icon, Caption amount) -> Node {
    return kit::Prize(row, name, {.size = size, .icon = icon, .amount = std::move(amount)});
  };
  // Kinds with a zero amount get no icon at all, so the row holds only what the pack contains.
  // Coins and hours are left out of the returned list, which has just the boosters.
  if (contents.coins > 0) add("Coins", "icons/coins", contents.coins);
  if (contents.unlimitedHours > 0)
    add("Hours", "icons/heart-infinite", HoursCaption(contents.unlimitedHours));
  std::vector<Node> boosters;
  if (contents.colorBalls > 0) {
    boosters.push_back(
        add("ColorBalls", "icons/booster-color-ball", fmt::format("×{}", contents.colorBalls)));
  }
  if (contents.fireBalls > 0) {
    boosters.push_back(add("FireBalls", "icons/booster-fire-ball", fmt::format("×{}", contents.fireBalls)));
  }
  return boosters;
}

void AddSale(Node panel, const Sale& sale, const SaleLayout& layout) {
  const Pack& pack = *FindPack(sale.product);
  const Ref<SalePanel> prices = panel->Add<SalePanel>(sale);
  prices->Boosters = AddPrizes(panel, pack.contents, layout.prizesAt, layout.prizeSize);
  prices->DiscountPriceText = AddCrossedOutPrice(panel, layout.oldPrice);
  kit::Pulse(AddBuyButton(panel, pack, layout.button), 0.03f);
  // The percent is the part of the old price still to be paid, so 70 is shown as "-30%".
  kit::Burst(panel, "Discount", fmt::format("-{}%", 100 - sale.percent), layout.discount)
      .Turned(12)
      .Swaying();
}

void GiveWayToPurchases(Node object) {
  // The condition looks up the instance each time, so it is simply false while no InOutManagerNew
  // exists.
  kit::GiveWayWhile(object,
                    [] { return InOutManagerNew::instance && InOutManagerNew::instance->FliesAPurchase(); });
}

void AddLegalLinks(Node panel, float y, Action privacy, Action terms) {
  // Links 220 wide at -118 and 118 leave a gap of 16 between them.
  constexpr Vec2 kSize{220, 44};
  kit::Link(panel, "Privacy", Phrase("Privacy policy"), {{-118, y}, kSize})
      .Clicks()
      .OnPress(std::move(privacy));
  kit::Link(panel, "Terms", Phrase("Terms of use"), {{118, y}, kSize}).Clicks().OnPress(std::move(terms));
}

}  // namespace glimtor::store
