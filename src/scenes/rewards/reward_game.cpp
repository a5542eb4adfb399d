/*
 * Builds the reward game's objects for two scenes: a side button and introduction on the main map,
 * and a title, a way back and a gift popup on the reward map. Parts that differ between the two
 * looks are built twice through `InEachLook` and kept as pairs for the game to choose from.
 * `AddGifts` fills the prize slots of both popups. On the reward map, the icons in those slots are
 * also handed to the fly-in manager, which calls `RewardManager::GotoMap` through
 * `afterRewardGift`.
 */
#include "scenes/rewards/reward_game.h"

#include "game/common/saved_game.h"
#include "game/flyin/in_out_manager.h"
#include "game/rewards/reward_manager.h"
#include "game/rewards/reward_map.h"
#include "game/rewards/reward_panels.h"
#include "game/rewards/reward_timer.h"
#include "game/ui/animation_manager.h"
#include "scenes/characters/characters.h"
#include "scenes/effects/effects.h"
#include "scenes/flyin/flyin.h"
#include "scenes/flyin/icons.h"
#include "scenes/map/map_canvas.h"
#include "scenes/shell/parts.h"

namespace glimtor {
namespace {

constexpr int kColumnRank = 2;
constexpr kit::LabelStyle kAmount{
    .color = kit::kHoney, .outline = kit::kOrange.outline, .font = 44, .capitals = false};

struct Look {
  Phrase name;
  Phrase invitation;
  kit::Hue button;
  std::string_view gift;
  int hero;
};
// The order counts: a look's index here is its index in every `RewardVariants`, and look 0 is the
// one visible at the start.
constexpr std::array<Look, 2> kLooks{{
    {Phrase("TREASURE TRAIL"), Phrase("Win 10 levels in a row to open the gift. They cost no lives!"),
     kit::kGreen, "rewards/gift", 3},
    {Phrase("GIFT QUEST"), Phrase("A gift waits behind 10 levels. Win them in a row, no lives needed!"),
     kit::kBlue, "rewards/gift-blue", 6},
}};

/// One object for each look; the first is shown until the game says otherwise.
template <class Build>
RewardVariants InEachLook(Build build) {
  // Both objects are built under the same name and parent, so they must be reached through the
  // returned pair, not looked up by name.
  const RewardVariants variants{build(kLooks[0]), build(kLooks[1])};
  variants[1]->Hide();
  return variants;
}

// Returns the icon groups of one slot, indexed by the constants of `RewardGifts`. All prizes lie
// on the same spot in the slot, so they are alternatives rather than a row.
auto AddGiftSlot(Node parent, std::string_view name, float size) {
  constexpr std::pair<std::string_view, std::string_view> kIcons[]{{"Coins", icon::kCoin},
                                                                   {"Life", icon::kEndlessHeart},
                                                                   {"ColorBall", icon::kColorBall},
                                                                   {"FireBall", icon::kFireBall}};
  const Node slot = kit::Group(parent, name);
  std::array<Node, RewardGifts::kIconCount> icons;
  // Fills the array by position, so the order of `kIcons` must match the constants `RewardGifts`
  // uses for these kinds. Swapping two rows would make `gifts->rewardgift1[RewardGifts::kLives]`
  // return another prize.
  for (int i = 0; const auto& [kind, sprite] : kIcons) {
    const Node prize = icons[i++] = kit::Group(slot, kind);
    kit::Picture(prize, "Glow", "ui/glow", {.size = Vec2{size, size} * 1.5f, .color = kit::kHoney});
    Celebrating(kit::Picture(prize, "Icon", sprite, {.size = {size, size}}));
    kit::Label(prize, "Text", {}, {.at = {0, -size / 2 - 6}, .size = {220, 56}, .style = kAmount});
  }
  // The empty case has a group without pictures, so each lookup by index still yields a real
  // object.
  icons[RewardGifts::kEmpty] = kit::Group(slot, "Empty");
  return icons;
}

// `owner` gets the component and `parent` the slots. The two differ in the introduction, where the
// slots sit in a group of their own so that they can be placed together.
Ref<RewardGifts> AddGifts(Node owner, Node parent, float size) {
  const auto gifts = owner->Add<RewardGifts>();
  gifts->rewardgift1 = AddGiftSlot(parent, "Gift1", size);
  gifts->rewardgift2 = AddGiftSlot(parent, "Gift2", size);
  return gifts;
}

void AddSideButton(Node canvas) {
  const auto button =
      kit::SideButton(canvas, "RewardGame", {.icon = "icons/reward-game", .label = Phrase("PLAY")}).Hidden();
  button.OnPress(AnimationManager::OfCanvas(), &AnimationManager::OpenRewardGame);
  kit::Sway(button.icon->Self());
  // Takes the position of the button's "Tag", so the time plate covers the label "PLAY". It relies
  // on the side button having a child of that name.
  const Node time =
      kit::Picture(button, "time", "ui/tag", {button->Child("Tag")->LocalPosition(), {128, 40}});
  kit::Label(time, "Timer", {}, {.at = {0, 3}, .size = {114, 32}, .font = 21}).Add<RewardTimer>();
  kit::Arrow(button, "ArrowPosition", {.at = {62, 0}, .turn = -90}).Hidden();
  PutInColumn(button, Side::kLeft, kColumnRank);
}

/// The rooster and a costumed cat, with the gift between them.
Node AddCast(Node panel, const Look& look) {
  constexpr float kFeet = -105;
  const Node cast = kit::Group(panel, "GameImage", {.at = {0, 215}});
  kit::Rays(cast, "Rays", {.size = {300, 300}, .color = Color::Hex(0xFFC93C)});
  kit::Picture(cast, "Gift", look.gift, {{0, -15}, {170, 170}}).Swaying();
  // The list is evaluated left to right: the rooster is built first and stands at -175, then the
  // cat at 175. Both come after the gift and share one line for their feet.
  for (const auto& [figure, x] :
       {std::pair{BuildRooster(cast), -175.f}, std::pair{BuildHero(cast, "Hero", look.hero), 175.f}}) {
    figure->SetLocalPosition({x, kFeet});
    figure->SetLocalScale(0.82f);
  }
  return cast;
}

void AddIntroduction(Node canvas) {
  const auto popup =
      kit::Popup(canvas, "RewardPopup", {.size = {610, 1000}, .ribbon = kit::kOrange, .titled = true});
  const Node panel = popup.panel;
  // `hub` sits on the popup itself and answers both the play buttons and the close button.
  const auto hub = popup.Add<AnimationManager>();
  const auto intro = popup.Add<RewardPopup>();
  // The lambdas return `Node` explicitly, so that the handles the kit gives back become what
  // `RewardVariants` stores.
  intro->gameImage = InEachLook([&](const Look& look) { return AddCast(panel, look); });
  const Node title = popup.title->Self();
  intro->headText = InEachLook([&](const Look& look) -> Node {
    return kit::Label(title, "Head", look.name,
                      {.size = title->Size(), .style = kit::Outlined(kit::kOrange), .font = 50});
  });
  intro->descText =
      InEachLook([&](const Look& look) -> Node { return AddSentence(panel, "Note", look.invitation, 42); });

  kit::Inset(panel, "Inset", {{0, -102}, {500, 160}});
  AddGifts(popup, kit::Group(panel, "Gifts", {.at = {0, -80}}), 120);
  kit::Counter(panel, "Time", {.at = {0, -245}, .width = 270, .icon = "icons/clock"})
      .text->Self()
      ->Add<RewardTimer>();
  // Both play buttons lead to the same method; only their colour differs.
  intro->button = InEachLook([&](const Look& look) -> Node {
    return kit::Button(panel, "Play",
                       {.at = {0, -370}, .size = {360, 116}, .style = look.button, .label = Phrase("PLAY")})
        .OnPress(hub, &AnimationManager::GotoRewardGame);
  });
  popup.CloseButton().OnPress(hub, &AnimationManager::CloseMenu);
}

void AddGiftPopup(Node canvas) {
  const auto popup =
      kit::Popup(canvas, "RewardMenuGift",
                 {.title = Phrase("YOUR GIFT"), .size = {600, 860}, .ribbon = kit::kOrange, .peek = true});
  const Node panel = popup.panel;
  // This manager belongs to the popup; the map's back buttons use another one, added to the
  // canvas.
  const auto manager = popup.Add<RewardManager>();
  SetLumoMood(popup, "happy");
  // Made after the popup's own parts, so the rays must be sent back or they would cover them.
  kit::Rays(panel, "Rays", {{0, 140}, {400, 400}, Color::Hex(0xFFC93C)})->SendToBack();
  kit::Picture(panel, "Gift", "rewards/gift-open", {{0, 145}, {250, 250}}).Pulsing();
  kit::Inset(panel, "Inset", {{0, -118}, {500, 216}});
  const Ref<RewardGifts> gifts = AddGifts(popup, panel, 136);
  popup.Add<RewardPopupGift>()->button = InEachLook([&](const Look& look) -> Node {
    return kit::Button(panel, "Claim",
                       {.at = {0, -308}, .size = {360, 112}, .style = look.button, .label = Phrase("CLAIM")})
        .OnPress(manager, &RewardManager::getRewardGameGifts);
  });
  AddConfetti(kit::Group(panel, "Confetti"));

  // The last game has no unlimited lives, and its colour balls take their slot.
  const auto& colorSlot = RewardGameNumber() == kRewardGameCount ? gifts->rewardgift1 : gifts->rewardgift2;
  // The fly-in of this canvas must exist by now. It is given the "Icon" children made in
  // `AddGiftSlot`, so that name has to stay the same in both places.
  const Ref<InOutManager> flyIn = FlyInOf(canvas);
  flyIn->rewardLife = gifts->rewardgift1[RewardGifts::kLives]->Child("Icon");
  flyIn->rewardFireball = gifts->rewardgift2[RewardGifts::kFireBalls]->Child("Icon");
  flyIn->rewardColorball = colorSlot[RewardGifts::kColorBalls]->Child("Icon");
  flyIn->afterRewardGift = {manager, &RewardManager::GotoMap};
}

void AddMapButtons(Node canvas) {
  const auto manager = canvas->Add<RewardManager>();
  const auto name =
      kit::Ribbon(canvas, "GameName", {}, {.at = {0, -185}, .width = 440, .style = kit::kOrange}).Pin(kTop);
  // The ribbon is created without text; `rewardname` sits on its label to supply it.
  name.text->Self()->Add<rewardname>();
  kit::GiveWayToPopups(name);
  canvas->Add<RewardButtons>()->button = InEachLook([&](const Look& look) -> Node {
    return kit::RoundButton(canvas, "Back",
                            {.at = {84, 90}, .size = 112, .style = look.button, .icon = "icons/glyph-back"})
        .Pin(kBottomLeft)
        .OnPress(manager, &RewardManager::BackButton);
  });
}

}  // namespace

void AddRewardGameEntry(Node canvas) {
  canvas->Add<RewardWindow>();
  AddSideButton(canvas);
  AddIntroduction(canvas);
}

void AddRewardGame(Node canvas) {
  const Node screen = CreateObject("RewardMapScreen");
  screen->Add<RewardMapScreen>();
  screen->Add<RewardEvent>();
  // Looks the pin up by name, so the map's world has to be built before this call.
  Require("Character")->Add<RewardIconMove>();
  AddMapButtons(canvas);
  AddGiftPopup(canvas);
}

}  // namespace glimtor
