/*
 * Builds the gate, the cloud and the popups around one `LevelUnlockManager`, which sits on the
 * main camera. `AddStageGate` creates the manager first, because the helpers store their nodes in
 * its fields or connect buttons to its methods. The popups hang on the canvas, while the gate and
 * the cloud are roots in the world.
 */
#include "engine/physics/collider.h"
#include "game/common/layers.h"
#include "game/common/sounds.h"
#include "game/progress/level_unlock_manager.h"
#include "game/progress/new_levels.h"
#include "game/ui/animation_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_world.h"

namespace glimtor {
namespace {

// The collider and the `LevelCrossPromo` sit on the root, in world units, and the pictures in a
// pixel space below it. The gate is given no position here.
void AddGate(Ref<LevelUnlockManager> manager) {
  manager->lockedLevel = CreateObject("LockedLevel");
  manager->lockedLevel->SetSortingOrder(5);
  manager->lockedLevel->Add<CircleCollider>(0.8f)->pressable = true;
  manager->lockedLevel->Add<LevelCrossPromo>();
  const Node gate = AddPixelSpace(manager->lockedLevel, "Gate");
  kit::Picture(gate, "Picture", "map/gate", {.at = {0, -50}}).Scaled(0.62f);
  // Starts without text. The manager keeps it, so that the number can be filled in later.
  manager->levelText = kit::Tag(gate, "NumberCross", {}, {.at = {0, -66}, .size = {110, 44}});
}

void AddCloud(Ref<LevelUnlockManager> manager) {
  manager->cloud = CreateObject("Cloud");
  manager->cloud->SetSorting({sorting::kForeground, 1});
  kit::Picture(AddPixelSpace(manager->cloud, "Bank"), "Picture", "map/cloud-bank");

  // The sign has a collider of its own, so a press counts on the board and not on the whole bank
  // of clouds. As a child it moves and hides together with the cloud.
  const Node sign = manager->cloud->AddChild("ComingSoon", {-0.1f, -0.4f});
  sign->Add<BoxCollider>(Vec2{3, 1.8f})->pressable = true;
  sign->Add<LevelCrossPromo>();
  const Node board =
      kit::Picture(AddPixelSpace(sign, "Sign"), "Board", "map/sign", {.at = {0, -110}}).Scaled(0.8f);
  kit::Label(board, "soonText", Phrase("COMING SOON"),
             {.at = {0, 148}, .size = {250, 105}, .style = kit::kBrown, .font = 42, .wraps = true});
}

// The common body of both waiting popups: title, message, star tally and a request to win more
// stars. The middle, around y = 0 to 20, stays empty for what the caller adds through the returned
// handle.
kit::PopupHandle AddStarsPopup(Node canvas, std::string_view name, Caption title, Caption message) {
  const auto popup = kit::Popup(canvas, name, {.title = std::move(title), .size = {590, 720}, .peek = true});
  popup.CloseButton().OnPress(popup.Add<AnimationManager>(), &AnimationManager::CloseMenu);
  kit::Label(popup.panel, "Message", std::move(message),
             {.at = {0, 135}, .size = {480, 100}, .style = kit::kBody, .font = 30});

  // `NewLevels` receives both labels, of which the count starts empty.
  const Ref<NewLevels> stars = popup.Add<NewLevels>();
  const Node tally = kit::Inset(popup.panel, "TotalStarObj", {.at = {0, -130}, .size = {470, 120}});
  kit::Picture(tally, "star", "icons/star", {.at = {-165, 2}, .size = {96, 96}}).Swaying();
  stars->TotalStarCount = kit::Label(tally, "TotalStarCount", {},
                                     {.at = {55, 0}, .size = {310, 70}, .style = kit::kGold, .font = 50});
  stars->CompleteLevels =
      kit::Label(popup.panel, "CompleteLevels", Phrase("Meanwhile, win three stars on every level!"),
                 {.at = {0, -245}, .size = {470, 84}, .style = kit::kBody, .font = 26});
  return popup;
}

// One popup is for the end of the map, the other for levels with a known opening time. Neither is
// stored in the manager, unlike the release popup, so their names matter to whoever looks them up.
void AddWaitingPopups(Node canvas, Ref<LevelUnlockManager> manager) {
  const auto last =
      AddStarsPopup(canvas, "NewLevels", Phrase("COMING SOON"),
                    Phrase("You have reached the end of the map. More levels are on their way!"));
  kit::Picture(last.panel, "Trophy", "icons/trophy", {.at = {0, 10}, .size = {130, 130}}).Pulsing();

  const auto next =
      AddStarsPopup(canvas, "NewLevels2", Phrase("NEW LEVELS"), Phrase("The next levels open in:"));
  const Node clock = kit::Picture(next.panel, "Countdown", "ui/plate", {.at = {-30, 20}, .size = {330, 84}});
  kit::Picture(clock, "Icon", "icons/clock", {.at = {-160, 2}, .size = {96, 96}});
  kit::Label(clock, "newLevels", {}, {.at = {22, 0}, .size = {240, 60}, .style = kit::kBrown, .font = 40})
      .Add<NewLevelsTimer>();
  const auto remind = kit::RoundButton(next.panel, "Remind",
                                       {.at = {196, 20}, .style = kit::kOrange, .icon = "icons/glyph-bell"});
  // One press calls the manager and then switches the button off, so that the same reminder is not
  // asked for twice. The lambda holds the button itself, because `remind` is gone when this
  // function returns.
  remind.OnPress(manager, &LevelUnlockManager::notification).OnPress([button = remind.button] {
    PlaySound(sfx::button);
    button->SetInteractable(false);
  });
}

Node AddReleasePopup(Node canvas, Ref<LevelUnlockManager> manager) {
  const auto popup =
      kit::Popup(canvas, "NewLevelsOpen", {.title = Phrase("NEW LEVELS"), .size = {590, 700}, .peek = true});
  // Closing this popup also makes the manager check the stage, which the waiting popups do not do.
  // The PLAY button below calls `AcceptNewLevels` instead.
  popup.CloseButton()
      .OnPress(popup.Add<AnimationManager>(), &AnimationManager::CloseMenu)
      .OnPress(manager, &LevelUnlockManager::CheckStage);
  kit::Rays(popup.panel, "Rays", {.at = {0, 60}, .size = {330, 330}});
  kit::Picture(popup.panel, "Picture", "icons/calendar", {.at = {0, 60}, .size = {170, 170}}).Pulsing();
  kit::Label(popup.panel, "Message", Phrase("It's time to play new levels!"),
             {.at = {0, -95}, .size = {480, 90}, .style = kit::kBody, .font = 32});
  kit::Button(popup.panel, "Next", {.at = {0, -215}, .label = Phrase("PLAY")})
      .Clicks()
      .OnPress(manager, &LevelUnlockManager::AcceptNewLevels);
  return popup;
}

}  // namespace

void AddStageGate(Node canvas) {
  // `Require` looks the camera up by name, so `AddMapCamera` has to come before this.
  const Ref<LevelUnlockManager> manager = Require("Main Camera")->Add<LevelUnlockManager>();
  manager->LargeIcon = "lumo/portrait";
  AddGate(manager);
  AddCloud(manager);
  AddWaitingPopups(canvas, manager);
  // The one popup that the manager holds directly.
  manager->popup = AddReleasePopup(canvas, manager);
}

}  // namespace glimtor
