/*
 * Takes the player from launch to the map or a level. `StartUp` reports the launch,
 * `MenuLogScreen` resets stored flags, and `MenuPreLoadMap` holds the play button back while the
 * map loads ahead for players who do not start in a level. `neversleep` handles Escape and the
 * exit popup, and `GameLogScreen` requests an interstitial as a level begins.
 */
#include "game/ui/start_up.h"

#include "engine/host/input.h"
#include "engine/ui/phrase.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/common/sounds.h"
#include "game/progress/init_script.h"
#include "game/store/rewarded_video.h"
#include "game/ui/escape.h"
#include "game/ui/toast_message.h"
#include "game/ui/windows_manager.h"
#include "services/services.h"

namespace glimtor {
namespace {

constexpr float kLoginButtonDelay = 1;
constexpr float kPreloadDelay = 0.5f;
constexpr float kPlayButtonDelay = 1.5f;

}  // namespace

void StartUp::Wake() { KeepFirst(playerInstance, this); }

void StartUp::Start() {
  services::Attribution().Track("launch");
  services::Analytics().EngineEvent("App_Launch", {{"game", 1}, {"Play_game", 1}});
  // Only the launch that found the damage knows of it, so this is said once.
  if (Prefs().WasSaveLost()) {
    ShowToast(
        Phrase("Your saved game could not be read, so you start again from the beginning.").Translated());
  }
}

void MenuLogScreen::Start() {
  Prefs().SetInt(key::kMenuPlayOpen, 0);
  Prefs().SetInt(key::kRewardLevels, 0);
  Prefs().SetInt(key::kOpenMenuPlay, 1);
  if (Prefs().GetInt(key::kFirstDailyReward) == 1) Prefs().SetInt(key::kFirstDailyReward, 0);
  After(kLoginButtonDelay, &MenuLogScreen::LoginBtnClose);
}

void MenuLogScreen::LoginBtnClose() {
  if (services::Social().IsLoggedIn()) InCanvas("Login")->Hide();
}

bool StartsInLevel() {
  const int won = HighestLevelWon();
  // With no level won, `kFirstPlay` decides: 0 means a level, anything else the map. One or two
  // wins also mean a level, three or more the map.
  return won == 0 ? Prefs().GetInt(key::kFirstPlay) == 0 : won == 1 || won == 2;
}

void MenuPreLoadMap::Wake() {
  if (!Instance) Instance = this;
  playButton->Hide();
}

void MenuPreLoadMap::Start() {
  if (!StartsInLevel()) Run(LoadAsyncLevel());
  // Both delays count from here, so the button comes about a second after the preload begins.
  After(kPlayButtonDelay, &MenuPreLoadMap::ActivatePlayButton);
}

Task MenuPreLoadMap::LoadAsyncLevel() {
  co_await Seconds{kPreloadDelay};
  // The player may have set off for another scene during the half second.
  if (!IsSceneChanging()) PreloadScene(scene::kMap);
}

void MenuPreLoadMap::ActivatePlayButton() {
  // This call is not repeated, so whoever holds the button has to show it afterwards.
  if (!playButtonHeld) playButton->Show();
}

void neversleep::OnEnable() {
  // The reward images are looked up only under the exit popup, as the component sits on other
  // objects too.
  if (Self()->Name() != "Exit") return;
  const bool ready = IsVideoReady();
  Self()->Child("Image/Reward")->SetActive(ready);
  Self()->Child("Image/RewardOff")->SetActive(!ready);
}

void neversleep::Update() {
  if (!Input().EscapePressed()) return;
  Input().ConsumeEscape();  // The exit popup carries one of these too.
  // One press does one thing: it closes the front popup or else opens the exit popup. With only
  // "GDPR" shown, the press is used up without effect.
  if (const Node popup = FrontPopup()) {
    ClosePopup(popup);
  } else if (!IsShownInCanvas("GDPR")) {
    InCanvas("Exit")->Show();
  }
}

void neversleep::Close() {
  PlaySound(sfx::button);
  InCanvas(IsShownInCanvas("Exit") ? "Exit" : "tutofacebok")->Hide();
}

void neversleep::CloseApp() {
  PlaySound(sfx::button);
  QuitApp();
}

void neversleep::ShowRewarded() {
  PlaySound(sfx::button);
  ShowRewardedVideo(Award::kExitCoin);
}

void GameLogScreen::Start() {
  services::Ads().Load(services::AdKind::kInterstitial);
  // The ad is requested in both kinds of level; only the reward game goes on to hide the score
  // displays.
  if (!InRewardGame()) return;
  for (const char* name : {"Scores", "ProgressBar"}) InCanvas(name)->Hide();
}

}  // namespace glimtor
