/*
 * Adds login, sharing, leaderboards and promotions to scenes whose windows are already built.
 * Existing buttons are found by path and given handlers through `Bind`, so renaming a node
 * elsewhere breaks the lookup here. Each scene function chooses the login and passes it down as an
 * action: the menu, the reward map and the levels create an `FBLogin`, while the main map uses the
 * `GUIEvents` functions. Where sharing is offered, one `Vorrel` serves all its buttons in the
 * scene.
 */
#include "scenes/online/online.h"

#include "game/common/sounds.h"
#include "game/online/account_manager.h"
#include "game/online/avatar_manager.h"
#include "game/online/facebook_session.h"
#include "game/online/fb_login.h"
#include "game/online/fb_login_deneme.h"
#include "game/online/fire_events.h"
#include "game/online/network_manager.h"
#include "game/online/notification_system.h"
#include "game/online/portrait.h"
#include "game/online/vorrel.h"
#include "scenes/online/windows.h"

namespace glimtor {
namespace {

constexpr float kBelowPreLevelPanel = -562;
constexpr float kBelowCompletePanel = -548;

// The node must have a `Button`. The action is added to `onClick`, so handlers that are already
// there stay.
void Bind(Node button, Action action) { button->Get<Button>()->onClick.Add(std::move(action)); }

// The wrapper keeps its own copy of the action, so a temporary may be passed. The sound starts
// before the action runs.
Action WithSound(const Action& action) {
  return [action] {
    PlaySound(sfx::button);
    action();
  };
}

// Makes a new object at every call. A scene with several actions should keep the reference, as the
// menu does for login and sharing.
Ref<FBLogin> AddFacebook() { return CreateObject("FBLogin")->Add<FBLogin>(); }

void AddNotifications(Node object) { object->Add<NotificationSystem>()->LargeIcon = "lumo/portrait"; }

void AddToAnyMap(Node canvas, const Action& logIn, const Action& logOut) {
  // On the reward map the two buttons lie directly under `Image`; elsewhere they are one level
  // deeper, in `SettingsContent`.
  const Node settings =
      canvas->Child(OnRewardMap() ? "MenuSettings/Image" : "MenuSettings/Image/SettingsContent");
  // Bound without the click sound, unlike the logout below. The life shop gets the same login with
  // the sound wrapped around it.
  Bind(settings->Child("LoginButton"), logIn);
  Bind(settings->Child("LogOutButton"), WithSound(logOut));
  AddLifeDialogs(canvas, WithSound(logIn));
  AddNotifications(CreateObject("NotificationSystem"));
}

void AddPlayerPicture(Node pin) {
  const Node picture = pin->Child("Avatar/Image");
  // Turns off only the image component. The node itself stays, as the portrait is added to it two
  // lines further down.
  picture->Get<Image>()->SetEnabled(false);
  const auto avatar = pin->Add<PlayerAvatar>();
  avatar->image = picture->Add<Portrait>();
  avatar->imageRooster = pin->Child("Rooster");
  avatar->imageAvatar = pin->Child("Avatar");
}

}  // namespace

void AddLastingOnlineObjects() {
  CreateObject("FireEvents")->Add<FireEvents>();
  CreateObject("AccountManager")->Add<AccountManager>();
  CreateObject("NetworkManager")->Add<NetworkManager>();
  CreateObject("AvatarManager")->Add<AvatarManager>();
  CreateObject("OneNotification")->Add<OneNotification>();
}

void AddMenuOnline(Node canvas) {
  const Ref<FBLogin> facebook = AddFacebook();
  const Node login = canvas->Child("Login");
  Bind(login, WithSound({facebook, &FBLogin::LoginFB}));
  // Copies place and size from "Login", so it covers that button exactly. It starts hidden and is
  // listed as a button for the logged-in state.
  const auto share = kit::Button(canvas, "ShareLink",
                                 {.at = login->LocalPosition(),
                                  .size = login->Size(),
                                  .style = kit::kBlue,
                                  .label = Phrase("SHARE"),
                                  .icon = "icons/glyph-share"});
  canvas->Add<LoginSwitch>()->loggedIn = {share.OnPress(WithSound({facebook, &FBLogin::ShareOnFB})).Hidden()};
}

void AddMainMapOnline(Node canvas) {
  AddConnectWindows(canvas);
  AddToAnyMap(canvas, &GUIEvents::FaceBookLogin, &GUIEvents::FaceBookLogout);
  const Ref<Vorrel> sharing = AddSharing(canvas);
  // Both leaderboards hang at the same height under "MenuPlay", so each takes the other's place.
  AddLeaderboard(canvas->Child("MenuPlay"), kBelowPreLevelPanel, sharing);
  AddOfflineLeaderboard(canvas->Child("MenuPlay"), kBelowPreLevelPanel, WithSound(&GUIEvents::FaceBookLogin));
  AddMapPromotions(canvas, sharing);
  // The pin is looked up by its own path, not under the canvas.
  AddPlayerPicture(Require("Character1/Canvas1"));
}

void AddRewardMapOnline(Node canvas) {
  // Login and logout go to the same object here.
  const Ref<FBLogin> facebook = AddFacebook();
  AddToAnyMap(canvas, {facebook, &FBLogin::LoginFB}, {facebook, &FBLogin::LogoutFB});
}

void AddLevelOnline(Node canvas) {
  const Node complete = canvas->Child("MenuComplete");
  const Ref<Vorrel> sharing = AddSharing(canvas);
  AddLeaderboard(complete, kBelowCompletePanel, sharing);
  Bind(complete->Child("Image/Share"), {sharing, &Vorrel::TakeScreenshot});
  // The strip must already exist under "MenuComplete", with its "Login" button; this adds only the
  // component and the action.
  complete->Child("Leadboardoffline")->Add<LoginInvitation>();
  Bind(complete->Child("Leadboardoffline/Login"), WithSound({AddFacebook(), &FBLogin::LoginFB}));
  AddLevelPromotions(canvas);
  AddNotifications(canvas->Child("MenuGameOver"));
}

// Stores the builders without calling them. The keys must match the names under which the
// templates are asked for.
void AddOnlineTemplates(Catalogue& catalogue) {
  catalogue.templates["Prefabs/FriendAvatar"] = BuildFriendAvatar;
  catalogue.templates["Prefabs/FriendElement"] = BuildFriendRow;
  catalogue.templates["Prefabs/LeadboardPlayer"] = BuildLeaderboardRow;
}

}  // namespace glimtor
