/*
 * Builds the hidden "PreTutorial" popup, which has one card for the level's goal and another that
 * offers a booster for a video and repeats the goal on a small plate. AddGoalPopup makes the root
 * with its shade first, then the cards, then the buttons below them, and stores the nodes in the
 * PreTutorial component. The goal texts are left empty here, to be filled through the stored
 * GoalDisplay entries. AddStartBoosts puts the boost components on the ball node and returns the
 * one that the WATCH button starts.
 */
#include "game/common/layers.h"
#include "game/common/tags.h"
#include "game/level/start_boosts.h"
#include "game/ui/pre_tutorial.h"
#include "game/ui/self_hiding.h"
#include "scenes/characters/characters.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorials/tutorials.h"

namespace glimtor {
namespace {

struct Offer {
  std::string_view picture;
  Phrase text;
};
// The order counts: entry i becomes the group in adsTutorial[i], so that array needs a slot for
// each entry here.
constexpr std::array kOffers{Offer{"icons/booster-dynamite", Phrase("Watch a video and start with a bang!")},
                             Offer{"icons/booster-bomb", Phrase("Watch a video and get a free bomb!")},
                             Offer{"balls/bomb-big", Phrase("Watch a video to blast bubbles away!")}};

/// Every card ends just above the PLAY button below it, whatever its height.
constexpr float kCardsBottom = -360;

// The centre is worked out from the fixed bottom edge: a height of 580 puts it at y = -70 and the
// top at 220, a height of 720 puts it at 0 and the top at 360. Ribbon and character hang from the
// top edge, so they follow the height. The card starts hidden.
Node AddCard(Node popup, std::string_view name, Phrase title, float height, kit::Hue hue) {
  const Node card = kit::Panel(popup, name, {.at = {0, kCardsBottom + height / 2}, .size = {600, height}})
                        .Hidden()
                        .PoppingIn();
  BuildPeekingLumo(card)->SetLocalPosition({0, height / 2 - 2});
  kit::Ribbon(card, "Ribbon", title, {.at = {0, height / 2 - 78}, .width = 700, .style = hue});
  return card;
}

void AddGoalCard(PreTutorial& popup) {
  const Node card = popup.Target = AddCard(popup.Self(), "Target", Phrase("YOUR GOAL"), 580, kit::kPink);
  kit::Rays(card, "Rays", {.at = {0, 25}, .size = {270, 270}, .color = Color::Hex(0xFFC93C)});
  popup.goals[0] = {
      kit::Picture(card, "Icon", "goals/fish", {.at = {0, 25}, .size = {170, 170}}).Swaying(),
      kit::Label(card, "Text", {}, {.at = {0, -122}, .size = {500, 84}, .style = kit::kBrown, .wraps = true}),
      kit::Label(card, "Advice", {}, {.at = {0, -196}, .size = {490, 64}, .style = kit::kBody, .font = 26})};
}

// Fills goals[1], the second place where the goal is shown, so whatever writes the goal has to
// cover both entries.
void AddOfferCard(PreTutorial& popup, Ref<RewardedBoost> bomb) {
  const Node card = popup.offer =
      AddCard(popup.Self(), "Dynamite", Phrase("FREE BOOSTER!"), 720, kit::kOrange);
  popup.goals[1] = AddGoalPlate(card, {0, 120});
  for (std::size_t i = 0; i < kOffers.size(); ++i) {
    // The groups lie on top of one another at the same place, so the card is readable only with a
    // single one in sight. That choice is not made here. Names count from 1, slots from 0.
    const Node offer = popup.adsTutorial[i] =
        kit::Group(card, fmt::format("Offer{}", i + 1), {.at = {0, -60}});
    kit::Rays(offer, "Rays", {.at = {-155, 0}, .size = {220, 220}, .color = Color::Hex(0xFFC93C)});
    kit::Picture(offer, "Icon", kOffers[i].picture, {.at = {-155, 0}, .size = {150, 150}}).Pulsing();
    kit::Label(offer, "Text", kOffers[i].text,
               {.at = {95, 0}, .size = {300, 160}, .style = kit::kBody, .font = 30});
  }
  const Node watch = kit::Button(card, "RewardVideo",
                                 {.at = {0, -235},
                                  .size = {380, 104},
                                  .style = kit::kViolet,
                                  .label = Phrase("WATCH"),
                                  .icon = "icons/glyph-video"})
                         .OnPress(bomb, &RewardedBoost::RewardedShow);
  // Three circles with one centre make a small clock on the button's corner: 62, 54 and 44 wide,
  // which leaves a rim of 4 and a ring of 5. The innermost has a radial fill and serves as the
  // timer mask of OpenCloseTimed.
  kit::Picture(watch, "Rim", "ui/circle", {.at = {176, 44}, .size = {62, 62}, .color = Color::Hex(0x3A1470)});
  kit::Picture(watch, "Dial", "ui/circle", {.at = {176, 44}, .size = {54, 54}});
  const auto timeGone = kit::Picture(watch, "Timer", "ui/circle",
                                     {.at = {176, 44}, .size = {44, 44}, .color = Color::Hex(0xEE3A7C)});
  timeGone.image->fill = Image::Fill::kRadial;
  watch->Add<OpenCloseTimed>()->timerMask = timeGone;
}

Ref<RewardedBoost> AddStartBoosts() {
  // Looked up by path, so the ball node must exist before the popup is built.
  const Node balls = Require("-Meshes/-Ball");
  balls->Add<CrownBoostDynamite>();
  balls->Add<CrownBoostExtraBall>();
  balls->Add<CrownBoostAim>();
  return balls->Add<RewardedBoost>();
}

}  // namespace

// Returns picture, headline and advice in the order that GoalDisplay takes them. The texts begin
// at x = 58 - 175 = -117, just clear of the bubble, which ends at -182 + 56 = -126. A wider text
// or bubble has to keep that gap.
GoalDisplay AddGoalPlate(Node panel, Vec2 at) {
  const Node plate = kit::Inset(panel, "Goal", {.at = at, .size = {500, 140}});
  kit::Picture(plate, "Bubble", "balls/bubble-back", {.at = {-182, 0}, .size = {112, 112}});
  return {
      kit::Picture(plate, "Icon", "goals/fish", {.at = {-182, 0}, .size = {96, 96}}).Swaying(),
      // A goal in two lines keeps a gap above the advice.
      kit::Label(plate, "Description", {},
                 {.at = {58, 25}, .size = {350, 68}, .style = kit::kBrown, .font = 30, .wraps = true}),
      kit::Label(plate, "Advice", {}, {.at = {58, -41}, .size = {350, 40}, .style = kit::kBody, .font = 21})};
}

void AddGoalPopup(Node canvas) {
  const Node root = kit::Screen(canvas, "PreTutorial").Hidden().Tagged(tag::kUI);
  root->SetSorting({sorting::kPopup});
  root->Add<kit::PopupWindow>();
  const auto shade = root->Add<Image>("ui/white");
  shade->fit = Image::Fit::kStretch;
  shade->color = kit::kDim;
  const auto popup = root->Add<PreTutorial>();
  // The button sits on the root itself, so the shade acts as one large button. It runs ClosePopup,
  // while PLAY runs ChangeGameStatusRewarded: the two ways out are separate handlers.
  root->Add<Button>()->onClick.Add({popup, &PreTutorial::ClosePopup});

  AddGoalCard(*popup);
  AddOfferCard(*popup, AddStartBoosts());
  // PLAY and help are children of the root and not of a card, so the same two buttons serve
  // whichever card is shown.
  popup->closeButton = kit::Button(root, "Close", {.at = {0, -450}, .label = Phrase("PLAY")})
                           .OnPress(popup, &PreTutorial::ChangeGameStatusRewarded);
  popup->helpButton = kit::RoundButton(root, "Help", {.at = {240, -450}, .icon = "icons/glyph-help"})
                          .OnPress(popup, &PreTutorial::Stop);
}

}  // namespace glimtor
