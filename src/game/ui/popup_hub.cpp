/*
 * Carries out the presses on popup buttons: it flips the sound and music switches, queues shops
 * and help, and moves the level's game status on as popups close. A switch is stored before
 * anything else reacts, because the off marks and the delayed mute read it back from the
 * preferences. `ReturnToOpener` and `FinishClosing` are building blocks for the `CloseMenu` of
 * derived classes.
 */
#include "game/ui/popup_hub.h"

#include "game/common/keys.h"
#include "game/level/game_play.h"
#include "game/level/menupregameover.h"
#include "game/progress/init_script.h"
#include "game/ui/links.h"
#include "game/ui/menu_settings.h"
#include "game/ui/music_play.h"
#include "game/ui/sound_base.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr float kClickSeconds = 0.1f;
constexpr float kSwitchedOnVolume = 2;

void RefreshOffMarks() { InCanvas("MenuSettings")->Get<AudioSettingsUI>()->Refresh(); }

}  // namespace

void PopupHub::OnAppPause() {
  if (services::Ads().IsInitialized()) services::Ads().Pause();
}

void PopupHub::OnAppResume() {
  if (services::Ads().IsInitialized()) services::Ads().Resume();
}

void PopupHub::SoundOff() {
  if (InMenuScene()) return;
  // The new state is the opposite of the stored one: a stored 0 gives true and is written back as
  // 1.
  const bool on = Prefs().GetInt(key::kSound) == 0;
  Prefs().SetInt(key::kSound, on);
  InitScript::sound = on;
  RefreshOffMarks();
  if (on) SoundBase::Instance->SetVolume(kSwitchedOnVolume);
  PlaySound(sfx::button);
  // The source keeps its volume for 0.1 s so that the click of switching off is heard. Switching
  // on raises the volume before the click instead.
  if (!on) After(kClickSeconds, &PopupHub::SoundOffClose);
}

// A delayed call, so that it also comes when the window was closed in the meantime.
void PopupHub::SoundOffClose() {
  // Read again, because the player may have switched the sound back on during the delay.
  if (Prefs().GetInt(key::kSound) == 0) SoundBase::Instance->SetVolume(0);
}

void PopupHub::MusicOff() {
  PlaySound(sfx::button);
  if (InMenuScene()) return;
  const bool on = Prefs().GetInt(key::kMusic) == 0;
  Prefs().SetInt(key::kMusic, on);
  InitScript::music = on;
  RefreshOffMarks();
  // Without a music source only the preference changes, and `MusicPlay::Wake` heeds it later.
  if (const Ref<MusicPlay> music = MusicPlay::Current()) music->SetVolume(on ? MusicPlay::kOnVolume : 0);
}

void PopupHub::Info() {
  PlaySound(sfx::button);
  if (OnAnyMap()) return QueuePopup("Tutorial", DontWait);
  GamePlay::SetGameStatus(GameState::Pause);
  QueuePopup("PreTutorial", DontWait);
  UnqueuePopup("MenuSettings");
}

void PopupHub::ZendeskLink() {
  PlaySound(sfx::button);
  OpenPage("support");
}

void PopupHub::ContinueSettings(Node settings) {
  ContinueSettings2(settings);
  GamePlay::SetGameStatus(GameState::WaitAfterClose2);
}

void PopupHub::ContinueSettings2(Node settings) {
  PlaySound(sfx::button);
  ClosePopup(settings);
}

bool PopupHub::IsMapBusy() {
  return OnMainMap() && (IsShownInCanvas("Claimscreen") || IsShownInCanvas("BoostTutorial"));
}

void PopupHub::BuyGems() {
  if (IsMapBusy()) return;
  PlaySound(sfx::button);
  QueuePopup("GemsShop", DontWait);
}

void PopupHub::RewardedVideo() {
  PlaySound(sfx::button);
  UnqueuePopup("LiveShop");
  QueuePopup("LiveReward", DontWait);
}

void PopupHub::LifeStarAnim() {
  InCanvas("Text5")->Show();
  GamePlay::SetGameStatus(GameState::WaitAfterClose);
  ClosePopup("MenuPreGameOver");
}

void PopupHub::ReturnToOpener() {
  if (IsNamed("MenuShare") || IsNamed("RemoveAdsShop")) {
    // The level test comes first, so `GamePlay::Instance` is read only inside a level.
    if (InGameScene() && GamePlay::Instance->winStarted) QueuePopup("MenuComplete", WaitTurn);
  } else if (IsNamed("LiveReward")) {
    UnqueuePopup("LiveReward");
    if (OnAnyMap()) QueuePopup("LiveShop", DontWait);
    if (InGameScene()) InCanvas("MenuPreGameOver")->Get<menupregameover>()->ComeBack();
  }
}

void PopupHub::FinishClosing() {
  // Only a pause is lifted; any other status, such as a win, survives the closing.
  if (InGameScene() && GamePlay::GameStatus() == GameState::Pause) {
    GamePlay::SetGameStatus(GameState::WaitAfterClose2);
  }
  ClosePopup(Self());
  if (OnAnyMap()) Require("LevelsMap/Levels")->Show();
}

}  // namespace glimtor
