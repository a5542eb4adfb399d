// The star bank and the level box: their side buttons, hints and popups.

#include "game/common/layers.h"
#include "game/flyin/in_out_manager.h"
#include "game/rewards/chest_gift.h"
#include "game/rewards/level_chest_manager.h"
#include "game/rewards/star_box_manager.h"
#include "game/ui/animation_manager.h"
#include "game/ui/small_tutorials.h"
#include "scenes/flyin/flyin.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_canvas.h"

namespace glimtor {
namespace {

constexpr Vec2 kIconSize{88, 88};
// From the button's centre; it puts the tag across the button's lower edge, 54 below the centre.
constexpr Vec2 kTagPlace{0, -52};

// `rank` is the place in the right-hand column; the star bank takes 1 and the level box 2.
kit::ButtonHandle AddSideButton(Node canvas, std::string_view name, int rank) {
  const auto button = kit::PictureButton(canvas, name, "ui/side-plate", {.size = {108, 108}});
  PutInColumn(button, Side::kRight, rank);
  return button;
}

/// The look of a side button whose gift is waiting.
Node AddReadyLook(Node button, std::string_view chest) {
  // One hidden group, so that the rays, the icon and the badge can be shown with a single call.
  const Node look = kit::Group(button, "Ready").Hidden();
  kit::Rays(look, "Rays", {.size = {190, 190}, .color = kit::kHoney});
  kit::Picture(look, "Icon", chest, {.at = {0, 10}, .size = kIconSize}).Swaying().Pulsing();
  kit::Badge(look, "Badge", std::string("!"), {.at = {42, 42}, .size = 36});
  return look;
}

/// An arrow that points at a side button from the middle of the map, and a "Tip" behind it.
Node AddPointer(Node button, Caption tip) {
  const Node pointer = kit::Group(button, "Pointer").Hidden();
  kit::Arrow(pointer, "Arrow", {.at = {-58, 0}, .turn = 90});
  // The button stands at the right, so the tip extends to the left: 320 wide round -338, it covers
  // -498 to -178. It has no tail, since the arrow does the pointing.
  kit::Tooltip(pointer, "Tip", std::move(tip), {.at = {-338, 0}, .size = {320, 124}, .tail = std::nullopt});
  return pointer;
}

// The frame shared by the popups of both collectors. It also adds the AnimationManager that
// AddPlayButton later fetches from the popup, so that function works only on popups made here.
kit::PopupHandle AddChestPopup(Node canvas, std::string_view name, Caption title, kit::Hue ribbon,
                               std::string_view chest) {
  const auto popup =
      kit::Popup(canvas, name, {.title = std::move(title), .size = {600, 860}, .ribbon = ribbon});
  kit::Rays(popup.panel, "Rays", {.at = {0, 150}, .size = {400, 400}, .color = Color::Hex(0xFFC24A)});
  kit::Picture(popup.panel, "Chest", chest, {.at = {0, 160}, .size = {250, 245}}).Bobbing();
  popup.CloseButton().OnPress(popup.Add<AnimationManager>(), &AnimationManager::LevelStarBoxContinue);
  return popup;
}

// The place is fixed, so two sentences in one popup lie on top of each other and only one may be
// visible.
kit::LabelHandle AddSentence(const kit::PopupHandle& popup, std::string_view name, Caption sentence) {
  return kit::Label(popup.panel, name, std::move(sentence),
                    {.at = {0, -158}, .size = {430, 130}, .style = kit::kBody, .font = 30});
}

kit::ButtonHandle AddMainButton(const kit::PopupHandle& popup, std::string_view name, Caption label) {
  return kit::Button(popup.panel, name, {.at = {0, -300}, .label = std::move(label)}).Pulsing();
}

// One press both continues through the popup's AnimationManager, as the close button does, and
// calls the claim screen's ChestGift. That screen is looked up by name beside the popup, so it
// must have been added to the same canvas beforehand.
void AddPlayButton(const kit::PopupHandle& popup) {
  AddMainButton(popup, "Continue", Phrase("PLAY"))
      .OnPress(popup->Get<AnimationManager>(), &AnimationManager::LevelStarBoxContinue)
      .OnPress(popup->Parent()->Child("Claimscreen")->Get<ChestGift>(), &ChestGift::OpenMenuPlay);
}

// Used twice, for the bank that is still filling and for the full one. The bar and the empty label
// are handed to StarBoxTutorial, and the limit is the same `kCapacity` as on the side button, so
// both bars fill alike.
kit::PopupHandle AddBankPopup(Node canvas, std::string_view name, Caption sentence) {
  const auto popup = AddChestPopup(canvas, name, Phrase("STAR BANK"), kit::kBlue, "rewards/chest-star");
  const auto gauge = popup.Add<StarBoxTutorial>();
  const auto bar = kit::ProgressBar(
      popup.panel, "Slider",
      {.at = {16, -36}, .size = {400, 52}, .style = kit::kOrange, .most = StarBoxManager::kCapacity});
  // The bar's left end is at -200, so the star sits right on it.
  kit::Picture(bar, "Star", "icons/star", {.at = {-204, 4}, .size = {84, 84}});
  gauge->tmpSlider = bar;
  gauge->tmpText =
      kit::Label(bar, "Count", {}, {.size = {200, 44}, .style = kit::Outlined(kit::kOrange), .font = 32});
  AddSentence(popup, "Text", std::move(sentence));
  return popup;
}

}  // namespace

void AddStarBank(Node canvas) {
  const auto button = AddSideButton(canvas, "StarBank", 1);
  const auto bank = button.Add<StarBoxManager>();
  button.OnPress(bank, &StarBoxManager::openChest);
  // The fly-in manager must already be on the canvas.
  FlyInOf(canvas)->starBox = button;

  // `closeButton` and `openButton` are not buttons but the two looks of the one button: still
  // filling and ready to open.
  bank->closeButton = kit::Picture(button, "Filling", "icons/star-bank", {.at = {0, 8}, .size = {78, 78}});
  bank->openButton = AddReadyLook(button, "rewards/chest-star");
  // A child of the button, not of either look, so hiding one of them leaves the bar in view.
  const auto bar = kit::ProgressBar(
      button, "Slider",
      {.at = kTagPlace, .size = {120, 36}, .style = kit::kOrange, .most = StarBoxManager::kCapacity});
  bank->starSlider = bar;
  bank->starText =
      kit::Label(bar, "Count", {}, {.size = {104, 32}, .style = kit::Outlined(kit::kOrange), .font = 22});
  bank->arrow = AddPointer(button, Phrase("Your new stars are saved here!"));

  // The number in the sentence is fixed text, while the bar takes its limit from `kCapacity`;
  // whoever changes one must check the other.
  const auto popup = AddBankPopup(canvas, "StarBoxPopup", Phrase("Collect 20 new stars to open the chest!"));
  AddPlayButton(popup);
  bank->popup = popup;

  const auto full =
      AddBankPopup(canvas, "StarBoxTutorial2", Phrase("Your star bank is full. Open it and take your gift!"));
  // In place of a play button, this popup has one that opens the bank, through a different method
  // from the side button's.
  AddMainButton(full, "Open", Phrase("OPEN")).OnPress(bank, &StarBoxManager::openChestTuto);
  bank->tutorial2 = full;
}

void AddLevelBox(Node canvas) {
  const auto button = AddSideButton(canvas, "LevelBox", 2);
  const auto box = button.Add<LevelChestManager>();
  button.OnPress(box, &LevelChestManager::openChest);

  // Holds the icon and the tag with the level number, so both go when this look is hidden; the
  // ready look brings a tag of its own.
  box->closeButton = kit::Group(button, "Waiting");
  kit::Picture(box->closeButton, "Icon", "rewards/chest-wood", {.at = {0, 14}, .size = {80, 80}});
  // Wider than the other tags, so it stands further from the screen's edge.
  const Vec2 tagPlace = kTagPlace - Vec2{18, 0};
  // 152 wide round -18, it ends at 58 to the right of the centre, about where the star bank's bar
  // ends, at 60.
  kit::Picture(box->closeButton, "Tag", "ui/tag", {.at = tagPlace, .size = {152, 58}});
  box->levelNumber = kit::Label(box->closeButton, "Text", {},
                                {.at = tagPlace + Vec2{0, 2}, .size = {136, 48}, .font = 17, .wraps = true});
  box->openButton = AddReadyLook(button, "rewards/chest-wood");
  kit::Tag(box->openButton, "Tag", Phrase("OPEN"), {.at = kTagPlace, .style = kit::kGreen});
  // Starts hidden and is kept in no field, but can be found under the button by its name.
  kit::Picture(button, "VipBadge", "icons/vip", {.at = {-44, 40}, .size = {50, 50}}).Hidden();

  // The caption starts empty. AddPointer returns only the pointer, so the tip and the text inside
  // it are searched for below, and the name "Tip" must match.
  box->arrow = AddPointer(button, {});
  const Node tip = box->arrow->Child("Tip");
  box->localizedTutoText = tip->FindInChildren<Text>();
  kit::Picture(tip, "Done", "ui/check", {.at = {-146, 46}, .size = {64, 64}});

  // Unlike the star bank's, this popup is not stored in the manager; only its two changing labels
  // are.
  const auto popup =
      AddChestPopup(canvas, "LevelBoxPopup", Phrase("LEVEL BOX"), kit::kOrange, "rewards/chest-wood");
  const Node plate = kit::Inset(popup.panel, "Milestone", {.at = {0, -36}, .size = {420, 104}});
  kit::Picture(plate, "Lock", "icons/lock", {.at = {-156, 0}, .size = {68, 68}});
  box->localizedButtonText =
      kit::Label(plate, "Call", {}, {.at = {36, 0}, .size = {300, 88}, .style = kit::kBrown, .font = 30});
  box->localizedPopupText = AddSentence(popup, "Text", {});
  // Lies exactly over "Text" and starts hidden, so showing it calls for hiding the other.
  AddSentence(popup, "Text2", Phrase("As a VIP you get a gift every 15 levels!")).Hidden();
  AddPlayButton(popup);
}

}  // namespace glimtor
