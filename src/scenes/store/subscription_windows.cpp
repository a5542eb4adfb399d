// The VIP club: its offer, its welcome, its daily gift and its extra shot.

#include "engine/animation/animator.h"
#include "game/common/layers.h"
#include "game/common/sounds.h"
#include "game/level/smooth_move.h"
#include "game/store/purchaser.h"
#include "game/store/subscription_info_holder.h"
#include "scenes/store/store_parts.h"

namespace glimtor::store {
namespace {

using Holder = SubscriptionInfoHolder;

struct Perk {
  const char* icon;
  Phrase text;
};

// The order is the reading order: AddPerks puts even entries on the left and odd ones on the
// right. From a top of 80, six entries fill rows at 80, -30 and -140. A seventh would open a row
// at -250, over the weekly price at -228 and the join button at -318.
constexpr Perk kPerks[] = {{"icons/no-ads", Phrase("No ad breaks")},
                           {"icons/heart-infinite", Phrase("1 hour of unlimited lives a day")},
                           {"icons/booster-five-balls", Phrase("2 free continues a day")},
                           {"icons/booster-extra-balls", Phrase("1 extra shot in every level")},
                           {"icons/chest", Phrase("Twice as many level chests")},
                           {"icons/gift", Phrase("A welcome gift")}};

// The sound starts before the action runs. Both arguments are captured by value, as the press
// comes after this has returned. The action is a plain function pointer, so static methods and
// lambdas without captures fit, but a capturing lambda does not.
Action Clicking(SoundClip clip, void (*action)()) {
  return [=] {
    PlaySound(clip);
    action();
  };
}

/// In two columns, from `top` down.
void AddPerks(Node panel, float top) {
  constexpr Vec2 kTile{262, 104};
  constexpr float kGap = 6;
  int index = 0;
  for (const auto& [icon, text] : kPerks) {
    // The column gives -0.5 or 0.5 of a 268 step, so x is -134 or 134. The row comes from integer
    // division, done before the multiplication: index 3 is in row 1, which puts it at (134, -30)
    // when `top` is 80.
    const Vec2 place{(index % 2 - 0.5f) * (kTile.x + kGap), top - index / 2 * (kTile.y + kGap)};
    const Node tile = kit::Row(panel, "Perk", {.at = place, .size = kTile}).PoppingIn(0.15f + 0.05f * index);
    kit::Picture(tile, "Icon", icon, {.at = {-90, 2}, .size = {62, 62}});
    // Room for three lines with a margin, as the longer translations need.
    kit::Label(tile, "Text", text,
               {.at = {34, 2}, .size = {178, 88}, .style = kit::kBody, .font = 21, .align = Align::kLeft});
    ++index;
  }
}

// AddOfferPanel calls this twice, and both buttons get the same spot and the same purchase. Only
// name and label differ, so one covers the other wherever both are active.
void AddJoinButton(Node panel, std::string_view name, Phrase label) {
  kit::Button(panel, name, {.at = {0, -318}, .size = {400, 104}, .label = label})
      .OnPress(Clicking(sfx::button, [] { Purchaser::BuySubscription(kSubscriptionId); }));
}

void AddWeeklyPrice(Node panel, float y) {
  kit::Label(panel, "Weekly", Phrase("EVERY WEEK:"),
             {.at = {-112, y}, .size = {270, 44}, .style = kit::kBrown, .font = 28, .align = Align::kRight});
  // The ellipsis holds the place until a price is set. The price starts at x 40, just after the
  // right-aligned caption, which ends at x 23; move the two together.
  kit::Label(panel, "Price", std::string("…"),
             {.at = {140, y}, .size = {200, 50}, .style = kit::kGold, .font = 38, .align = Align::kLeft})
      .Add<PriceText>(kSubscriptionId);
}

void AddOfferPanel(Node canvas) {
  const auto popup = kit::Popup(canvas, "Subscription",
                                {.title = Phrase("VIP CLUB"), .size = {620, 1120}, .ribbon = kit::kOrange});
  popup.CloseButton().OnPress(Clicking(sfx::close, &Holder::CloseSubscriptionPanel));
  // The close and join buttons are built at once, outside the callback below, so they can be found
  // by name before the rest of the panel exists.
  AddJoinButton(popup.panel, "FreeButton", Phrase("JOIN"));
  AddJoinButton(popup.panel, "BuyButton", Phrase("JOIN AGAIN"));
  BuildWhenShown(popup, [panel = popup.panel] {
    AddShowcase(panel, "offers/subscription", {{0, 270}, {530, 264}});
    AddPerks(panel, 80);
    AddWeeklyPrice(panel, -228);
    kit::Label(panel, "Note", Phrase("It renews every week until you cancel it in the store."),
               {.at = {0, -408}, .size = {420, 56}, .style = kit::kBody, .font = 20});
    AddLegalLinks(panel, -466, &Holder::PrivacyPolicyLink, &Holder::TermsOfUseLink);
  });
}

void AddWelcome(Node canvas) {
  const auto popup = kit::Popup(canvas, "SubscriptionPopup",
                                {.title = Phrase("WELCOME!"), .size = {616, 940}, .ribbon = kit::kOrange});
  // One action serves the corner button and "GREAT!", so either way out plays the same sound and
  // ends in CloseSubscriptionPopup.
  const Action close = Clicking(sfx::close, &Holder::CloseSubscriptionPopup);
  popup.CloseButton().OnPress(close);
  // It opens as the gift that it shows flies in, and is read once that has landed.
  GiveWayToPurchases(popup.panel);
  BuildWhenShown(popup, [panel = popup.panel, close] {
    AddShowcase(panel, "offers/subscription", {{0, 150}, {524, 310}});
    kit::Label(panel, "Note", Phrase("You are a VIP now. This gift is yours!"),
               {.at = {0, -58}, .size = {400, 80}, .style = kit::kBody});
    kit::Inset(panel, "Tray", {{0, -184}, {524, 156}});
    AddPrizes(panel, kSubscriptionGift, {0, -176}, 104);
    kit::Button(kit::Group(panel, "FreeButton", {.at = {0, -346}}), "Button", {.label = Phrase("GREAT!")})
        .OnPress(close);
  });
}

void AddDailyGift(Node canvas) {
  const auto popup = ClosablePopup(canvas, "UnlimitedLifePopUp",
                                   {.title = Phrase("VIP GIFT"), .size = {580, 700}, .ribbon = kit::kOrange});
  BuildWhenShown(popup, [panel = popup.panel] {
    const Node showcase = AddShowcase(panel, "icons/heart-infinite", {{0, 10}, {480, 330}});
    showcase->Child("Art")->SetLocalScale(0.6f);
    kit::Picture(showcase, "Badge", "icons/vip", {.at = {-186, 116}, .size = {110, 110}}).Swaying();
    kit::Label(panel, "Note", Phrase("1 hour of unlimited lives a day"),
               {.at = {0, -226}, .size = {460, 110}, .style = kit::kBody, .font = 32});
  });
}

// The scale rises from 0 to 1 in 0.35 s with an overshoot, holds until 0.9 s and is back at 0 at
// 1.1 s, where the clip ends. The set is a function static, so the returned reference stays valid
// and later calls share it.
const ClipSet& BadgeClips() {
  static const ClipSet kClips{
      .clips = {{.name = "intro",
                 .length = 1.1f,
                 .tracks = {{"",
                             Channel::kScale,
                             {{0, 0}, {0.35f, 1, Ease::kOutBack}, {0.9f, 1}, {1.1f, 0, Ease::kInBack}}}}}},
      .first = "intro"};
  return kClips;
}

// The last key is at 0.3 s of 0.45 s, so the clip ends with 0.15 s at full size.
const ClipSet& ShotClips() {
  static const ClipSet kClips{
      .clips = {{.name = "appear",
                 .length = 0.45f,
                 .tracks = {{"Picture", Channel::kScale, {{0, 0.2f}, {0.3f, 1, Ease::kOutBack}}}}}},
      .first = "appear"};
  return kClips;
}

}  // namespace

void AddSubscriptionWindows(Node canvas) {
  AddOfferPanel(canvas);
  AddWelcome(canvas);
  AddDailyGift(canvas);
}

// The gift has two branches, each with its own pixel space and animator: "Arrow" carries the extra
// shot and "Intro" the VIP badge. SmoothMove3 sits on "Arrow" alone, so the shot can travel
// without taking the badge along.
void BuildPlusOne(Node gift) {
  gift->SetSorting({sorting::kFlyIn, 0});
  const Node shot = gift->AddChild("Arrow");
  kit::Prize(AddPixelSpace(shot, "Pixels"), "Picture",
             {.size = 130, .icon = "icons/booster-extra-balls", .amount = std::string("+1")});
  shot->Add<SmoothMove3>();
  shot->Add<Animator>(ShotClips());

  const Node intro = gift->AddChild("Intro");
  const Node pixels = AddPixelSpace(intro, "Pixels");
  kit::Rays(pixels, "Rays", {.size = {520, 520}, .color = kit::kHoney});
  kit::Picture(pixels, "Badge", "icons/vip", {.size = {200, 200}});
  kit::Label(pixels, "Text", Phrase("VIP BONUS"),
             {.at = {0, -140}, .size = {460, 70}, .style = kit::kGold, .font = 52});
  intro->Add<Animator>(BadgeClips());
}

}  // namespace glimtor::store
