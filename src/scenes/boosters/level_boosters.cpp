/*
 * Builds a level's booster bar, and calls the builders of the shops and popups that go with it.
 * The bar comes from a table: a row gives a button its place, picture and handler, and a row with
 * a first level also gets a lock in the same place. Buttons and locks are stored in mainscript by
 * booster type, which is how the level's code gets hold of them.
 */
#include "engine/animation/animator.h"
#include "game/flyin/labels.h"
#include "game/level/boost_icon.h"
#include "game/level/counter.h"
#include "game/level/crown_streak.h"
#include "game/level/mainscript.h"
#include "game/level/swap_button.h"
#include "game/ui/animation_manager.h"
#include "scenes/boosters/boosters.h"
#include "scenes/boosters/popups.h"
#include "scenes/kit/kit.h"
#include "scenes/tutorials/tutorials.h"

namespace glimtor {
namespace {

constexpr float kBarHeight = -572;
constexpr Vec2 kBadgePlace{38, -32};
/// The five-balls button writes its shots in its lower corner beside the badge: its upper corners reach
/// up to the numbers on the pots.
constexpr Vec2 kShotsPlace{-36, -30};

struct Booster {
  BoostType type;
  std::string_view name;
  std::string_view icon;
  float x;
  void (PopupHub::*handler)();
  int firstLevel;  ///< 0: it has no lock.
};
constexpr Booster kBoosters[]{
    {BoostType::FiveBallsBoost, "5BallsBoost", "icons/booster-five-balls-bare", -250,
     &PopupHub::FiveBallsBoost, 0},
    {BoostType::ColorBallBoost, "ColorBallBoost", "icons/booster-color-ball", -65, &PopupHub::ColorBallBoost,
     5},
    {BoostType::FireBallBoost, "FireBallBoost", "icons/booster-fire-ball", 65, &PopupHub::FireBallBoost, 15},
};

/// The hops with which a button announces its first, free stock.
const ClipSet& GiftClips() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  // Scale and height share their key times: the hops shrink from 70 to 45 to 20, and the last key
  // brings the icon back to rest.
  static const ClipSet clips{
      .clips = {{.name = "gift",
                 .length = 3,
                 .tracks = {{"Icon",
                             Channel::kScale,
                             {{0, 1}, {0.5f, 1.7f}, {1, 1}, {1.5f, 1.5f}, {2, 1}, {2.5f, 1.3f}, {3, 1}}},
                            {"Icon",
                             Channel::kY,
                             {{0, 0}, {0.5f, 70}, {1, 0}, {1.5f, 45}, {2, 0}, {2.5f, 20}, {3, 0}}}}}},
      .first = "gift",
      .onlyForLooks = true};
  return clips;
}

Node AddButton(Node canvas, const Booster& booster) {
  const auto button =
      kit::PictureButton(canvas, booster.name, "field/socket", {.at = {booster.x, kBarHeight}}).Hidden();
  // The handlers are members of PopupHub but are called on the canvas's AnimationManager, so a new
  // row can only name a handler that this object has.
  button.OnPress(AnimationManager::OfCanvas(), booster.handler);
  kit::Picture(button, "Armed", "field/socket-active").Pulsing().Hidden();
  kit::Picture(button, "Icon", booster.icon, {.size = {82, 82}});
  if (booster.type == BoostType::FiveBallsBoost) {
    kit::Label(button, "Shots", PlusLabel(kExtraShots),
               {.at = kShotsPlace, .size = {64, 40}, .style = kit::Outlined(kit::kViolet), .font = 34});
  }
  const Node stock = kit::Badge(button, "Count", {},
                                {.at = kBadgePlace, .size = 44, .style = kit::kGreen, .stretches = true})
                         .text->Self();
  // The label takes the booster's name before the Counter is added, so it is no longer found under
  // "Count".
  stock->SetName(booster.name);
  stock->Add<Counter>();
  // The stock badge, the plus and the in-use mark share one place, so showing one means hiding the
  // others.
  kit::Picture(button, "Image", "ui/plus", {.at = kBadgePlace, .size = {48, 48}});
  kit::Picture(button, "InUse", "ui/in-use", {.at = kBadgePlace, .size = {48, 48}}).Hidden();
  button.Add<BoostIcon>(booster.type);
  // Added switched off: the hops wait until other code enables the animator.
  button.Add<Animator>(GiftClips())->SetEnabled(false);
  // A button that has a lock gets neither effect here.
  if (booster.firstLevel == 0) button.PoppingIn().Pulsing();
  return button;
}

Node AddLock(Node canvas, const Booster& booster) {
  // The lock stands exactly where its button does. For the colour ball it is named
  // "ColorBallBoostLock" and reads "LV 5".
  const Node lock = kit::Picture(canvas, fmt::format("{}Lock", booster.name), "field/socket-locked",
                                 {.at = {booster.x, kBarHeight}});
  kit::Label(lock, "Text", Phrase("LV {0}").With(booster.firstLevel),
             {.at = {0, -33}, .size = {96, 30}, .style = kit::Outlined(kit::kGrey), .font = 22});
  return lock;
}

void AddBoosterButtons(Node canvas) {
  const auto level = Require("Main Camera")->Get<mainscript>();
  for (const Booster& booster : kBoosters) {
    // The type's number is the index, so the order of the table's rows does not matter to the
    // level.
    const auto index = static_cast<std::size_t>(booster.type);
    level->boosts[index] = AddButton(canvas, booster);
    // The five-balls button has no lock, so its place in locksBoosts is left as it was.
    if (booster.firstLevel > 0) level->locksBoosts[index] = AddLock(canvas, booster);
  }
}

}  // namespace

void AddLevelBoosters(Node canvas) {
  // The swap button belongs to a node under the camera, not to the canvas.
  Require("Main Camera/Change")->Add<launcher::Button>();
  AddBoosterButtons(canvas);
  canvas->Add<CrownPeriod>();
  AddBoosterPackShop(canvas);
  AddSingleBoosterShop(canvas);
  AddRetryPopup(canvas);
  AddNewBoosterPopup(canvas);
  AddGoalPopup(canvas);
  AddTutorialWindow(canvas);
}

}  // namespace glimtor
