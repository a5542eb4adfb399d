/*
 * Builds the popup that opens before a level and the one that offers a retry, out of shared parts.
 * AddLevelPopup makes the frame, stars, goal and play button, and AddBoosterRow then fills the
 * panel with slots and locks. Both are templates, since the behaviours that receive the nodes
 * differ in type but share field names. The popup before a level also gets a pointing hand, a
 * second popup with booster lessons, and the shop for single boosters.
 */
#include "game/common/layers.h"
#include "game/level/boost_icon.h"
#include "game/level/boost_variables.h"
#include "game/level/counter.h"
#include "game/level/end_screens.h"
#include "game/level/pre_level_popup.h"
#include "game/rewards/reward_manager.h"
#include "game/ui/animation_manager.h"
#include "game/ui/small_tutorials.h"
#include "scenes/boosters/boosters.h"
#include "scenes/boosters/popups.h"
#include "scenes/kit/kit.h"
#include "scenes/progress/reward_progress.h"
#include "scenes/shell/parts.h"
#include "scenes/tutorials/tutorials.h"

namespace glimtor {
namespace {

constexpr Vec2 kCorner{50, -46};
constexpr Vec2 kPlayButton{0, -304};
// Half the distance between slots: the inner two stand at -84 and 84, the outer two at -252 and
// 252, so neighbours are 168 apart.
constexpr float kSlotX = 84;

// Makes the hidden base that both kinds of slot build on. The BoostIcon goes on the slot itself,
// where AddChoiceSlot fetches it again.
kit::ButtonHandle AddSlot(Node row, BoostType type, std::string_view picture, float x) {
  const auto slot = kit::PictureButton(row, NameOf(type), "ui/slot", {.at = {x, 0}}).Hidden();
  slot.OnPress(slot.Add<BoostIcon>(type), &BoostIcon::BuyBoost);
  kit::Picture(slot, "Selected", "ui/slot-on").Hidden();
  kit::Picture(slot, "Icon", picture, {.at = {0, 5}, .size = {100, 100}});
  kit::Picture(slot, "Image", "ui/plus", {.at = kCorner, .size = {52, 52}});
  return slot;
}

/// The colour ball and the fire ball are not on offer before a level; their icons stay hidden.
Node AddCountedSlot(Node row, BoostType type, std::string_view picture, float x) {
  const Node slot = AddSlot(row, type, picture, x);
  const Node stock = kit::Badge(slot, "Count", {}, {.at = kCorner, .style = kit::kGreen}).text->Self();
  // The label now has the same name as its slot, so a search by that name can meet either of them.
  stock->SetName(NameOf(type));
  stock->Add<Counter>();
  return slot;
}

Node AddChoiceSlot(Node row, BoostType type, std::string_view picture, float x) {
  const Node slot = AddSlot(row, type, picture, x);
  const auto icon = slot->Get<BoostIcon>();
  // Decides which fields of the BoostIcon get the tick and the "Selected" picture. Any type other
  // than AimBoost lands in the fields for the swap, so a third kind of choice would need fields of
  // its own.
  const bool isAim = type == BoostType::AimBoost;
  // The tick shares its corner with the plus and is larger, 62 against 52.
  const Node tick =
      kit::Picture(slot, "Check", "ui/round-green", {.at = kCorner, .size = {62, 62}}).Hidden().PoppingIn();
  kit::Picture(tick, "Icon", "icons/glyph-check", {.at = {0, 2}, .size = {38, 38}});
  (isAim ? icon->checkaim : icon->checkswitch) = tick;
  (isAim ? icon->selectedAim : icon->selectedSwap) = slot->Child("Selected");
  return slot;
}

Node AddLock(Node row, std::string_view name, int offeredAfter, float x) {
  const Node lock = kit::Picture(row, name, "ui/slot-locked", {.at = {x, 0}});
  kit::Picture(lock, "Icon", "icons/lock", {.at = {0, 16}, .size = {66, 66}});
  // The number shown is two more than the one passed in: with an offeredAfter of 5 the lock reads
  // "LV 7".
  kit::Label(lock, "Text", Phrase("LV {0}").With(offeredAfter + 2),
             {.at = {0, -32}, .size = {104, 30}, .style = kit::Outlined(kit::kGrey), .font = 21});
  return lock;
}

// The choice needs the lists `boosts` and `locksBoosts`, in which an index means the same booster:
// 0 the colour ball, 1 the aim, 2 the third ball.
template <class Choice>
void AddBoosterRow(Node panel, Choice& choice) {
  kit::Heading(panel, "Heading", Phrase("CHOOSE BOOSTERS"), {.at = {0, -72}, .size = {490, 34}});
  const Node row = kit::Group(panel, "Boosters", {.at = {0, -164}});
  // This slot is put in the row but not in `boosts`, so the choice gets no reference to it.
  AddCountedSlot(row, BoostType::FireBallBoost, "icons/booster-fire-ball", 3 * kSlotX);
  choice.boosts = {AddCountedSlot(row, BoostType::ColorBallBoost, "icons/booster-color-ball", -3 * kSlotX),
                   AddChoiceSlot(row, BoostType::AimBoost, "icons/booster-aim", -kSlotX),
                   AddChoiceSlot(row, BoostType::ExtraSwitchBallsBoost, "icons/booster-third-ball", kSlotX)};
  // The empty node keeps the locks in step with `boosts`, as the colour ball has none. Code that
  // walks this list has to expect it.
  choice.locksBoosts = {Node{}, AddLock(row, "AimLock", kAimOfferedAfter, -kSlotX),
                        AddLock(row, "SwitchLock", kThirdBallOfferedAfter, kSlotX)};
}

/// The level's number, stars and goal, and the play button.
template <class Preview>
kit::PopupHandle AddLevelPopup(Node canvas, std::string_view name) {
  const auto popup = kit::Popup(canvas, name, {.size = {590, 850}, .peek = true, .titled = true});
  const auto preview = popup.Add<Preview>();
  // Added on a reward map too, where Play does not use it, because both callers fetch it for their
  // close button.
  const auto hub = popup.Add<AnimationManager>();
  // Only the branch that is taken runs, so a RewardManager is added on a reward map and nowhere
  // else.
  const Action play = OnRewardMap() ? Action(popup.root->template Add<RewardManager>(), &RewardManager::Play)
                                    : Action(hub, &AnimationManager::Play);
  preview->title = popup.title;
  kit::Picture(popup.panel, "Glow", "ui/glow",
               {.at = {0, 180}, .size = {250, 250}, .color = kit::kHoney.WithAlpha(0.6f)});
  // Raised by 0.3 before each use, which gives the sparkles 1.4, 1.7, 2.0 and 2.3 and keeps them
  // from pulsing in step.
  float beat = 1.1f;
  for (const Vec2 at : {Vec2{-205, 205}, Vec2{-72, 232}, Vec2{74, 230}, Vec2{208, 150}}) {
    kit::Pulse(kit::Picture(popup.panel, "Sparkle", "ui/sparkle",
                            {.at = at, .size = {28, 28}, .color = Color::Hex(0xFFC21F)}),
               0.4f, beat += 0.3f);
  }
  // On a reward map the stars shrink from 132 to 84 and move up by 40, which makes room for the
  // progress display at 136.
  if (OnRewardMap()) {
    kit::StarRow(popup.panel, {.at = {0, 226}, .size = 84});
    AddRewardProgress(popup.panel, "InfoLevel", {0, 136});
  } else {
    kit::StarRow(popup.panel, {.at = {0, 186}, .size = 132});
  }
  preview->goal = AddGoalPlate(popup.panel, {0, 28});
  kit::Pulse(
      kit::Button(popup.panel, "Next", {.at = kPlayButton, .size = {360, 108}, .label = Phrase("PLAY")})
          .OnPress(play),
      0.025f);
  return popup;
}

// Gathers a lesson in one group, so that it can be shown or hidden as a whole. The lessons use the
// same places on the panel, and two at once would overlap.
Node AddLesson(Node panel, std::string_view name, std::string_view picture, Phrase booster, Phrase sentence) {
  const Node lesson = kit::Group(panel, name);
  kit::Rays(lesson, "Rays", {.at = {0, 70}, .size = {290, 290}, .color = Color::Hex(0xFFC93C)});
  kit::Picture(lesson, "Icon", picture, {.at = {0, 70}, .size = {190, 190}}).Swaying();
  kit::Burst(lesson, "Free", Phrase("FREE!"), {.at = {165, 110}, .size = {156, 156}}).Turned(-12).Pulsing();
  kit::Label(lesson, "Name", booster, {.at = {0, -74}, .size = {480, 50}, .style = kit::kBrown});
  kit::Label(lesson, "Text", sentence, {.at = {0, -145}, .size = {480, 84}, .style = kit::kBody});
  return lesson;
}

Node AddBoosterLessons(Node canvas, Ref<StarScore0> choice) {
  const auto popup = kit::Popup(
      canvas, "BoostTutorial",
      {.title = Phrase("NEW BOOSTER!"), .size = {600, 740}, .ribbon = kit::kOrange, .tagged = false});
  const auto lessons = popup.Add<BoostTutorial>();
  popup.Add<close>();
  // The link goes both ways: the lessons get the choice here, and AddPreLevelPopup stores the
  // returned popup in the choice.
  lessons->popup = choice;
  lessons->AimTuto = AddLesson(popup.panel, "AimBoost", "icons/booster-aim", Phrase("LUMO'S BINOCULARS"),
                               Phrase("Your aim line reaches further for a whole level."));
  lessons->ExtraSwitchTuto =
      AddLesson(popup.panel, "ExtraSwitchBoost", "icons/booster-third-ball", Phrase("LUMO'S TRILOGY"),
                Phrase("Swap between three bubbles for a whole level."));
  kit::Button(popup.panel, "Close", {.at = {0, -255}, .label = Phrase("TRY IT")})
      .OnPress(lessons, &BoostTutorial::CloseTutorial);
  return popup;
}

}  // namespace

void AddPreLevelPopup(Node canvas) {
  const auto popup = AddLevelPopup<StarScore0>(canvas, "MenuPlay");
  // AddLevelPopup has already put this behaviour on the popup, as its preview. The same object now
  // takes the booster row, so it is fetched and not added again.
  const auto choice = popup->Get<StarScore0>();
  AddBoosterRow(popup.panel, *choice);
  // The hand's place follows from the play button's: (0, -304) plus the offset gives (130, -314).
  choice->hand = kit::Hand(popup.panel, "Hand", {.at = kPlayButton + Vec2{130, -10}}).Hidden();
  choice->lesson = AddBoosterLessons(canvas, choice);
  popup.CloseButton().OnPress(popup->Get<AnimationManager>(), &AnimationManager::CloseMenu);
  // AddRetryPopup adds no such shop, because AddLevelBoosters puts one on the level's canvas
  // itself.
  AddSingleBoosterShop(canvas);
}

void AddRetryPopup(Node canvas) {
  // Here the preview and the booster choice are two separate behaviours, where "MenuPlay" has one
  // for both.
  const auto popup = AddLevelPopup<LevelPreview>(canvas, "MenuGameoverSelectBooster");
  AddBoosterRow(popup.panel, *popup.Add<menugameoverselectbooster>());
  AddStocks(popup);
  // This button has two handlers, so closing the popup by it also resets the boosts, which the
  // play button is not tied to here.
  popup.CloseButton()
      .OnPress(BoostVariables::resetBoostsMap)
      .OnPress(popup->Get<AnimationManager>(), &AnimationManager::CloseMenuGameOver);
}

}  // namespace glimtor
