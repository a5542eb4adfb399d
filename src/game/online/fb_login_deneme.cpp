/*
 * Takes a Facebook login on the map from the button press to the merged account, and hides the
 * scene objects that depend on it. A login runs through `CallFBLogin`, `HandleResult` and
 * `LoggedSuccefull`; the account manager then answers with `GotoMap`, which reloads the map, or
 * `StayOnMap`, which carries on in the present scene. A session found open when initialisation
 * completes joins that path at `LoggedSuccefull`. The gift flag in the preferences links the
 * parts: the login sets it, and two of the small button classes poll it.
 */
#include "game/online/fb_login_deneme.h"

#include <algorithm>
#include <array>

#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/flyin/in_out_manager.h"
#include "game/level/level_manager.h"
#include "game/online/account_manager.h"
#include "game/online/avatar_manager.h"
#include "game/online/facebook_session.h"
#include "game/online/network_manager.h"
#include "game/progress/init_script.h"
#include "game/ui/windows_manager.h"
#include "services/services.h"

namespace glimtor {
namespace {

using services::Social;

constexpr std::string_view kLateStageKey = "UnlockStage43";

bool IsGiftTaken() { return Prefs().GetInt(key::kFaceGift) == key::kYes; }
void ReportActivation() { Social().ActivateApp(); }

}  // namespace

void FBLoginDeneme::Wake() {
  THIS = this;
  NetworkManager::OnLoginEvent.Add({this, &FBLoginDeneme::GetUserName});
}

void FBLoginDeneme::Start() {
  InitFacebook({this, &FBLoginDeneme::OnInitComplete});
  Log("STAGE NUM{}", Prefs().GetInt(kLateStageKey));
  if (SceneName() == scene::kMap) {
    facebookButton->SetActive(!Social().IsLoggedIn());
    if (Social().IsLoggedIn()) GetPicture(Social().Token().user_id);
  }
  // Sets the flag without adding gems, so for a player who is already logged in here a later
  // `GiveLoginGift` returns at its first line.
  if (Social().IsLoggedIn()) Prefs().SetInt(key::kFaceGift, key::kYes);
}

void FBLoginDeneme::Update() {
  // The flag is cleared as it is read, so one setting starts one login and not one a frame.
  if (std::exchange(LoginEnable, false)) CallFBLogin();
}

// Passes only the activation report as callback. With `OnInitComplete` a logged-in player would
// run through `LoggedSuccefull`, and its loading screen, on each resume.
void FBLoginDeneme::OnAppResume() { InitFacebook(ReportActivation); }

void FBLoginDeneme::CallFBInit() {
  if (!Social().IsInitialized()) InitFacebook({this, &FBLoginDeneme::OnInitComplete});
}

void FBLoginDeneme::OnInitComplete() {
  ReportActivation();
  if (Social().IsLoggedIn()) LoggedSuccefull();
}

void FBLoginDeneme::CallFBLogin() {
  ReportActivation();
  Social().LogIn({"public_profile", "email", "user_friends"}, {this, &FBLoginDeneme::HandleResult});
}

void FBLoginDeneme::CallFBLogout() {
  LogOutOfFacebook();
  facebookButton->Show();
}

void FBLoginDeneme::HandleResult(const services::SocialLogin& result) {
  // The order of the tests matters: a response counts as a success only when there is no error, no
  // cancelling and some raw text. The other three cases fall through to `LoggedFailed`, so
  // cancelling opens the failure window too.
  if (!result.error.empty()) {
    status = "Error - Check log for details";
    lastResponse = "Error Response:\n" + result.error;
  } else if (result.cancelled) {
    status = "Cancelled - Check log for details";
    lastResponse = "Cancelled Response:\n" + result.raw;
  } else if (result.raw.empty()) {
    lastResponse = "Empty Response\n";
  } else {
    status = "Success - Check log for details";
    lastResponse = "Success Response:\n" + result.raw;
    return LoggedSuccefull();
  }
  LoggedFailed();
}

void FBLoginDeneme::LoggedSuccefull() {
  // Covers the map until `StayOnMap` hides it or the reload begun by `GotoMap` replaces the scene.
  InCanvas("LoadingMapUp")->Show();
  facebookButton->Hide();
  if (PlayerAvatar::instance) PlayerAvatar::instance->ShowPicture();
  AccountManager::instance->Login({}, {this, &FBLoginDeneme::GotoMap}, {this, &FBLoginDeneme::StayOnMap});
  GiveLoginGift();
  const services::AccessToken& token = Social().Token();
  GetPicture(token.user_id);
  NetworkManager::facebookUserID = token.user_id;
  NetworkManager::THIS->LoginWithFB(token.text);
}

void FBLoginDeneme::LoggedFailed() { WindowsManager::Instance->AddWindow(FacebookFailed, DontWait); }

void FBLoginDeneme::GiveLoginGift() {
  // Any value but 0 holds the gift back, while `IsGiftTaken` asks for exactly `kYes`.
  if (Prefs().GetInt(key::kFaceGift) != 0) return;
  InOutManager::instance->startAnimation(kLoginGiftCoins, 0, 0, 0);
  InitScript::Instance->AddGems(kLoginGiftCoins);
  Prefs().SetInt(key::kFaceGift, key::kYes);
}

void FBLoginDeneme::GotoMap() {
  constexpr double kPause = 0.3;
  QueuePopup("ConnectSuccess", DontWait);
  After(kPause, [] {
    // The stage is stored before the reload, so that the scene that starts next already reads the
    // new value.
    stageCheck();
    ReloadMapAfterLogin();
  });
}

// No scene load follows, so what one would set going is started here. A login that failed says nothing, as
// one that fails on the way to the map does; the player stays where they were.
void FBLoginDeneme::StayOnMap() {
  // Comes before the test for failure, since the loading screen must go in both cases.
  InCanvas("LoadingMapUp")->Hide();
  if (AccountManager::instance->HasLoginFailed()) return;
  NetworkManager::THIS->SetIsLoggedIn(true);
  NetworkManager::friendsManager->GetFriends();
  QueuePopup("ConnectSuccess", DontWait);
}

void FBLoginDeneme::stageCheck() {
  // Levels 1262 to 1281 give stage 1, as (1281 - 1262) / 20 is 0, and 1282 gives stage 2. The cap
  // is reached at level 2002, where 1 + 740 / 20 is 38. Below 1262 nothing is written and the
  // stored value stays.
  constexpr int kFirstLevel = 1262, kLevelsPerStage = 20, kLastStage = 38;
  const int level = HighestLevelWon();
  if (level < kFirstLevel) return;
  Prefs().SetInt(kLateStageKey, std::min(kLastStage, 1 + (level - kFirstLevel) / kLevelsPerStage));
}

void FBLoginDeneme::GetUserName() {
  Social().GetFirstName({this, [](const services::Result<std::string>& name) {
                           if (name) NetworkManager::UpdateName(*name);
                         }});
}

void FBLoginDeneme::GetPicture(const std::string& facebookId) {
  Social().GetPicture(facebookId, [facebookId](const services::Result<std::string>& png) {
    const Sprite picture = png ? Sprite::FromImage(*png) : Sprite();
    // The answer may come after a logout or another login; a picture whose id is no longer the
    // token's is dropped. One that cannot be read leaves the present picture alone.
    if (!picture || facebookId != Social().Token().user_id) return;
    InitScript::profilePic = picture;
    // The player may not be in the list of friends yet. `profilePic` is set regardless, and
    // `GetCurrentUserAsFriend` takes the picture from there.
    if (const auto you = FindFriend(NetworkManager::UserID())) you->picture = picture;
    NetworkManager::PlayerPictureLoaded();
  });
}

void GUIEvents::Update() {
  static constexpr std::array<std::string_view, 3> kHiddenUntilTheMapStarts = {"FaceBook", "Share",
                                                                               "FaceBookLogout"};
  // The filter goes by node name, so renaming one of these buttons in the scene switches this off
  // for it.
  if (std::ranges::find(kHiddenUntilTheMapStarts, Self()->Name()) == kHiddenUntilTheMapStarts.end()) return;
  if (LevelManager::THIS && !LevelManager::THIS->FacebookEnable) Self()->Hide();
}

void GUIEvents::FaceBookLogin() {
  if (FBLoginDeneme::THIS) FBLoginDeneme::THIS->CallFBLogin();
}

void GUIEvents::FaceBookLogout() {
  if (FBLoginDeneme::THIS) FBLoginDeneme::THIS->CallFBLogout();
}

void StarCloseFacebook::Update() {
  // Reads the same flag as `FBConnectSecond` with the opposite test, so for a given value just one
  // of the two hides itself.
  if (IsGiftTaken()) Self()->Hide();
}

void FBConnectSecond::Update() {
  if (!IsGiftTaken()) Self()->Hide();
}

}  // namespace glimtor
