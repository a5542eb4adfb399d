// The lucky wheel: its side button, its popup and the hint that introduces it.

#include "engine/animation/animator.h"
#include "game/common/layers.h"
#include "game/flyin/in_out_manager.h"
#include "game/rewards/daily_rewards.h"
#include "game/rewards/daily_rewards_interface.h"
#include "game/ui/animation_manager.h"
#include "game/ui/small_tutorials.h"
#include "scenes/flyin/flyin.h"
#include "scenes/flyin/icons.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_canvas.h"
#include "scenes/rewards/daily.h"

namespace glimtor {
namespace {

using Wheel = DailyRewardsInterface;

constexpr Vec2 kWheelPlace{0, 40};
constexpr Vec2 kButtonPlace{0, -480};
constexpr Vec2 kButtonSize{400, 110};
// Shared by the "SPIN" tag and the plate and text of the timer, so the visible timer lies exactly
// over the tag.
constexpr Vec2 kSideTagPlace{0, -52};
// The width of one sector, used for the prize labels, the lamps' step and the pegs alike.
constexpr float kSectorDegrees = 360.f / kWheelSectors;

// The keys of "Lucky_DisturbAnim" end at 1.3 s of 2.4 s, so the wheel rests for 1.1 s before each
// new wobble. "Lucky_Idle" has no tracks and moves nothing.
const ClipSet& SideWheelClips() {
  static const ClipSet clips{
      .clips = {{.name = "Lucky_Idle", .loops = true},
                {.name = "Lucky_DisturbAnim",
                 .length = 2.4f,
                 .loops = true,
                 .tracks = {{"",
                             Channel::kRotation,
                             {{0, 0}, {0.5f, -12}, {0.7f, 12}, {1.3f, 0, Ease::kOutElastic}}},
                            {"", Channel::kScale, {{0, 1}, {0.5f, 1.18f}, {1.3f, 1, Ease::kOutBounce}}}}}},
      .first = "Lucky_Idle",
      .onlyForLooks = true};
  return clips;
}

/// Every other lamp of the rim is lit in turn.
const ClipSet& LampClips() {
  // The stepped key makes the ring jump by half a sector instead of gliding. It comes at 0.45 s of
  // 0.9 s, so both positions last equally long.
  static const ClipSet clips{
      .clips = {{.name = "Chase",
                 .length = 0.9f,
                 .loops = true,
                 .tracks = {{"", Channel::kRotation, {{0, 0}, {0.45f, kSectorDegrees / 2, Ease::kStep}}}}}},
      .first = "Chase",
      .onlyForLooks = true};
  return clips;
}

/// Each peg of the turning disc knocks the pointer aside.
class PointerFlick final : public Behaviour {
 public:
  explicit PointerFlick(Node disc) : disc_(disc) {}

 private:
  // Runs in the late update to read the disc's angle after the ordinary updates of the same frame.
  void LateUpdate() override {
    constexpr float kContactDegrees = 9, kFlickPerDegree = 3;
    // Pegs lie on the borders between sectors, half a sector away from the middle of a prize.
    // `std::remainder` gives the signed distance to the nearest one, so any number of full turns,
    // in either direction, works.
    const float toPeg = std::abs(std::remainder(disc_->LocalRotation() + kSectorDegrees / 2, kSectorDegrees));
    // Within 9 degrees of a peg the pointer tilts 3 degrees for each degree closer: 2 degrees away
    // gives (9 - 2) * 3 = 21, and a direct hit 27. Farther off, the maximum with 0 keeps it
    // upright.
    Self()->SetLocalRotation(std::max(0.f, kContactDegrees - toPeg) * kFlickPerDegree);
  }

  Node disc_;
};

// Used for the real map button and for its copy in the tutorial, which keeps the two alike. Other
// functions look up the child "Wheel" by name, and the timer also needs the `Animator` on it.
kit::ButtonHandle AddWheelButton(Node parent, std::string_view name) {
  const auto button = kit::PictureButton(parent, name, "ui/side-plate", {.size = {108, 108}});
  kit::Picture(button, "Wheel", "icons/wheel", {.at = {0, 8}, .size = {82, 82}})
      .Add<Animator>(SideWheelClips());
  kit::Tag(button, "Tag", Phrase("SPIN"), {.at = kSideTagPlace});
  return button;
}

/// Returns the timer.
Node AddRestTimer(Node button) {
  // Groups plate, text and badge, so the popup can treat the whole timer as one object through
  // `mapTimer`.
  const Node holder = kit::Group(button, "Timer");
  const Node plate = kit::Tag(holder, "Plate", {}, {.at = kSideTagPlace, .style = kit::kGreen});
  const auto timer =
      kit::Label(holder, "Text", {},
                 {.at = kSideTagPlace, .size = {104, 32}, .style = kit::Outlined(kit::kGreen), .font = 22})
          .Add<DailyRewardTimer>();
  timer->greenBG = plate;
  timer->warning = kit::Badge(holder, "Badge", std::string("!"), {.at = {42, 42}, .size = 36});
  timer->LuckyWheelMapButtonWheel = button->Child("Wheel")->Get<Animator>();
  return holder;
}

// Returns only the part that turns. The stand, rim, lamps, hub and pointer are its siblings, so
// they stay in place while the disc rotates, and those made after it lie over it.
Node AddDisc(Node panel) {
  const Node wheel = kit::Group(panel, "Wheel", {.at = kWheelPlace}).Scaled(1.12f);
  kit::Rays(wheel, "Rays", {.size = {860, 860}, .color = kit::kHoney.WithAlpha(0.5f)});
  kit::Picture(wheel, "Stand", "wheel/stand");
  const Node disc = kit::Picture(wheel, "Circle", "wheel/disc");
  for (int award = 0; award < kWheelSectors; ++award) {
    const Goods prize = WheelPrize(award);
    // Turning a group about the disc's centre carries its label around the rim. Award 0 is at the
    // top; with eight sectors, award 2 would be turned by -90 degrees. The index must remain the
    // one `WheelPrize` uses, or the label and the prize won would disagree.
    const Node sector = kit::Group(disc, "Sector").Turned(-kSectorDegrees * static_cast<float>(award));
    // Relies on a prize being either coins or time, since the sum is shown: 50 coins give "50",
    // and 1800 seconds give "30", in minutes.
    kit::Label(sector, "Amount", std::to_string(prize.coins + prize.unlimitedSeconds / 60),
               {.at = {0, 122}, .size = {54, 44}, .font = 32});
  }
  kit::Picture(wheel, "Rim", "wheel/rim");
  kit::Picture(wheel, "Lamps", "wheel/lamps").Add<Animator>(LampClips());
  kit::Picture(wheel, "Hub", "wheel/hub");
  // The pointer watches the disc but is not its child, otherwise it would turn along with it.
  kit::Picture(wheel, "Pointer", "wheel/pointer", {.at = {0, 268}}).Add<PointerFlick>(disc);
  return disc;
}

// Returns a handle made of the prize's group and the amount's text, so the caller can use one
// value for both the object and its label. The group starts hidden, over the wheel.
kit::LabelHandle AddPrize(Node panel, std::string_view name, std::string_view sprite) {
  constexpr float kSize = 190;
  const Node prize = kit::Group(panel, name, {.at = kWheelPlace}).Hidden().PoppingIn();
  kit::Picture(prize, "Shade", "wheel/disc", {.size = {492, 492}, .color = kit::kNight.WithAlpha(0.85f)});
  AddSunburst(prize, 520);
  DressAsPrize(prize, sprite, kSize);
  return {{prize}, AddAmount(prize, "Text", kSize).text};
}

void AddBigGiftBar(Node panel, Ref<Wheel> wheel) {
  const Node bar = kit::Picture(panel, "BigGiftBar", "ui/plate-dark", {.at = {-24, 430}, .size = {470, 76}});
  const auto lights = bar->Add<BigGiftBar>();
  for (int spin = 0; spin < kSpinsPerBigGift; ++spin) {
    // Steps by 78: spin 0 sits at -180 and spin 4 at -180 + 312 = 132. Its right edge, 161, just
    // clears the chest, which begins at 228 - 62 = 166.
    const kit::PictureOptions place{.at = {-180 + 78 * static_cast<float>(spin), 2}, .size = {58, 58}};
    kit::Picture(bar, "Socket", "icons/wheel", place)->SetOpacity(0.25f);
    // Each light covers its dim socket and starts hidden. The list is in spin order, so showing
    // the first n entries fills the bar from the left.
    lights->barCount.push_back(kit::Picture(bar, "Light", "icons/wheel", place).Hidden().PoppingIn());
  }
  kit::PictureButton(bar, "BigGift", "rewards/chest-royal", {.at = {228, 10}, .size = {124, 122}})
      .Swaying()
      .Clicks()
      .OnPress(wheel, &Wheel::BigAwardOpenInfo);
  wheel->BigAwardInfo = kit::Tooltip(panel, "BigAwardInfo", Phrase("Every fifth spin wins a big gift!"),
                                     {.at = {90, 280}, .size = {420, 130}, .tail = kTop, .tailShift = 114})
                            .Hidden();
}

void AddButtons(const kit::PopupHandle& popup, Ref<Wheel> wheel) {
  const auto hub = popup.Add<AnimationManager>();
  // The four buttons made here share one place and all start hidden, so `Wheel` has to show the
  // one that fits its state and hide the others.
  const auto button = [&](std::string_view name, kit::Hue style, Caption label, std::string_view icon = {}) {
    return kit::Button(popup, name,
                       {.at = kButtonPlace,
                        .size = kButtonSize,
                        .style = style,
                        .label = std::move(label),
                        .icon = icon})
        .Hidden();
  };
  wheel->SpinButton = button("SpinButton", kit::kGreen, Phrase("SPIN"), "icons/video")
                          .Pulsing()
                          .OnPress(wheel, &Wheel::TurnWheelForAds);
  // Differs from the spin button in look only; a press goes to the same method.
  wheel->NoAdsButton = button("NoAdsButton", kit::kViolet, Phrase("NO VIDEO"), "icons/video")
                           .OnPress(wheel, &Wheel::TurnWheelForAds);
  wheel->ClaimButton =
      button("ClaimButton", kit::kOrange, Phrase("CLAIM")).PoppingIn().OnPress(wheel, &Wheel::ClaimAward);
  wheel->ContinueButton =
      button("ContinueButton", kit::kBlue, Phrase("CONTINUE")).OnPress(hub, &AnimationManager::CloseMenu);
  wheel->CloseButton = kit::PictureButton(popup.panel, "Close", "ui/close", {.at = {304, 552}})
                           .OnPress(hub, &AnimationManager::CloseMenu);

  const Node plate = kit::Picture(popup, "TimerPlate", "ui/plate-dark", {.at = {0, -362}, .size = {440, 70}});
  kit::Label(plate, "Text", Phrase("NEXT SPIN"), {.at = {-72, 2}, .size = {250, 50}, .font = 30});
  // A second `DailyRewardTimer`, next to the one on the map button. The plate must exist first, as
  // it serves as this timer's `greenBG`.
  kit::Label(popup, "RewardTimer", {}, {.at = {130, -360}, .size = {140, 56}, .font = 40})
      .Add<DailyRewardTimer>()
      ->greenBG = plate;
}

// Creates the `Wheel` component before the parts, because the bar and the buttons bind their
// presses to it. The prizes are added after the disc, so that their shade can cover it.
void AddWheelPopup(Node canvas, Node mapTimer) {
  const auto popup = kit::Popup(canvas, "LuckyWheelPopUp", {.size = {720, 1200}, .bare = true});
  popup->Get<Image>()->color = kit::kNight.WithAlpha(0.88f);
  const auto wheel = popup.Add<Wheel>();
  wheel->mapTimer = mapTimer;
  // Reads the mask once, so the fly-in of this canvas must have been set up before.
  wheel->Mask = FlyInOf(canvas)->dailyMask;
  wheel->Circle = AddDisc(popup.panel);
  kit::Ribbon(popup.panel, "Ribbon", Phrase("LUCKY WHEEL"), {.at = {0, 540}, .width = 540});
  const auto coins = AddPrize(popup.panel, "StarObj", icon::kCoin);
  const auto minutes = AddPrize(popup.panel, "UnlimitedObj", icon::kEndlessHeart);
  // `coins` and `minutes` each fill two fields: the object to show and the text for its amount.
  wheel->StarObj = coins;
  wheel->AwardTextStar = coins;
  wheel->UnlimitedObj = minutes;
  wheel->AwardTextUnlimited = minutes;
  AddBigGiftBar(popup.panel, wheel);
  AddButtons(popup, wheel);
}

/// Keeps an object over another, wherever the column puts that.
class StandIn final : public Behaviour {
 public:
  explicit StandIn(Node original) : original_(original) {}

 private:
  // Copies the position each frame rather than once, so the copy follows if the column moves the
  // button later. Scale and rotation are not copied.
  void LateUpdate() override { Self()->SetPosition(original_->Position()); }

  Node original_;
};

// Builds a dimmed layer with its own working copy of the map button. A press on the copy opens the
// wheel through `DailyRewardPopupTutorial`, and a press elsewhere reaches the "Close" area.
Node AddWheelTutorial(Node canvas, Node mapButton) {
  const Node hint = kit::Dimmer(canvas, "LuckyWheelTutorial").Hidden();
  hint->Add<kit::PopupWindow>();
  hint->SetSorting({sorting::kPopup, -1});  // Over the map's buttons, under every popup.
  const auto tutorial = hint->Add<LuckyWheelTutorial>();
  tutorial->LuckyWheelStaticButton = mapButton->Child("Wheel");
  // Made before the spot, so the copied button lies in front of this area and gets its own
  // presses.
  kit::TouchArea(hint, "Close").OnPress(tutorial, &LuckyWheelTutorial::Close);

  const Node spot = kit::Group(hint, "Spot");
  spot->Add<StandIn>(mapButton);
  kit::Rays(spot, "Rays", {.size = {260, 260}, .color = kit::kHoney});
  AddWheelButton(spot, "Open")
      .Pulsing()
      .OnPress(hint->Add<AnimationManager>(), &AnimationManager::DailyRewardPopupTutorial);
  kit::Tooltip(spot, "Tip", Phrase("Spin the lucky wheel and win a prize!"),
               {.at = {320, -10}, .size = {420, 150}, .tail = kLeft});
  kit::Hand(spot, "Hand", {.at = {16, -30}, .turn = 20});
  return hint;
}

}  // namespace

// The button comes first, since the timer, the popup and the hint all depend on it. In the last
// statement the right side is evaluated first, so the hint already exists when the "DailyRewards"
// object is added.
void AddLuckyWheel(Node canvas) {
  const auto button = AddWheelButton(canvas, "LuckyWheelMapButton");
  button.OnPress(button.Add<AnimationManager>(), &AnimationManager::DailyRewardPopup);
  PutInColumn(button, Side::kLeft, 1);
  AddWheelPopup(canvas, AddRestTimer(button));
  canvas->AddChild("DailyRewards")->Add<DailyRewards>()->LuckyWheelTutorial =
      AddWheelTutorial(canvas, button);
}

}  // namespace glimtor
