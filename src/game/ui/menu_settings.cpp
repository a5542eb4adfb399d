/*
 * Fills the settings window from the stored preferences and the login state. Both components do so
 * when enabled; afterwards the window polls the login each frame, and the popup hub calls
 * `Refresh` when a switch is flipped.
 */
#include "game/ui/menu_settings.h"

#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/sounds.h"
#include "game/common/version.h"
#include "game/ui/windows_manager.h"
#include "services/services.h"

namespace glimtor {

void MenuSettings::Settings() {
  if (IsAnyPopupOpen()) return;
  PlaySound(sfx::button);
  QueuePopup("MenuSettings", DontWait);
}

void MenuSettings::OnEnable() {
  version->SetText(fmt::format("V {}", AppVersion()));
  userId->SetText("User Id :  " + Prefs().GetString(key::kBackendPlayerId));
  // `ShowAccountButton` uses both buttons unchecked, so this test stands for the pair.
  if (LoginButton) ShowAccountButton(services::Social().IsLoggedIn());
}

// A login ends while the window is open.
void MenuSettings::Update() {
  // `OnEnable` hides the login button, which makes this condition false again, so one login causes
  // one refresh.
  if (LoginButton && LoginButton->IsActive() && services::Social().IsLoggedIn()) OnEnable();
}

void MenuSettings::ShowAccountButton(bool loggedIn) {
  LogOutButton->SetActive(loggedIn);
  LoginButton->SetActive(!loggedIn);
}

void MenuSettings::LogOut() { ShowAccountButton(false); }

void MenuSettings::Connect() { PlaySound(sfx::button); }

void AudioSettingsUI::Refresh() {
  soundOffMark->SetActive(Prefs().GetInt(key::kSound) == 0);
  musicOffMark->SetActive(Prefs().GetInt(key::kMusic) == 0);
}

}  // namespace glimtor
