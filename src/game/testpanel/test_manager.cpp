/*
 * Takes the hidden panel from the knock to its unlocked tabs. Corner taps feed a TapSequence, and
 * once that is complete OnDebugGui draws the button that calls Open. Open shows either the
 * password lock or the sections, and ActiveTest lifts the lock for the rest of the launch. From
 * then on a loaded scene gets a new debug panel, which Update hides while the main panel or the
 * report form is open.
 */
#include "game/testpanel/test_manager.h"

#include <algorithm>

#include "engine/core/digest.h"
#include "engine/core/text.h"
#include "engine/storage/settings.h"
#include "engine/ui/debug_gui.h"
#include "engine/ui/ui.h"
#include "game/common/keys.h"
#include "game/progress/levels_map.h"
#include "game/store/ad_mediation_start.h"
#include "game/testpanel/automated_run.h"
#include "game/testpanel/debug_panels.h"
#include "game/testpanel/problem_report.h"

namespace glimtor {
namespace {

/// An empty setting is the digest of no text, so then nothing is the password.
bool IsTestPassword(std::string_view typed) {
  return ToLower(Config().GetString("testPasswordSha256")) == Sha256Hex(typed);
}

}  // namespace

void TestManager::Wake() {
  // A second TestManager stops here, before it subscribes; otherwise scene loads would be handled
  // twice.
  if (!KeepFirst(Instance, this)) return;
  taps_.left = {Config().GetInt("testTaps.L1"), Config().GetInt("testTaps.L2")};
  taps_.right = {Config().GetInt("testTaps.R1"), Config().GetInt("testTaps.R2")};
  SceneLoaded().Add({this, &TestManager::OnSceneLoaded});
}

void TestManager::OnSceneLoaded() {
  if (!passwordActive) return;
  _isShow = !panel->IsShown();
  debugPanel_ = CreateDebugPanel();
}

void TestManager::Update() {
  const bool isOpen = panel->IsShown();
  // Set before the password check, since the locked panel lies over the map too.
  if (LevelsMap::instance) LevelsMap::instance->IsClickEnabled = !isOpen;
  // debugPanel_ is first created when the password is accepted, so the lines below must not run
  // earlier.
  if (!passwordActive) return;
  const bool isCovered = isOpen || run->bugReport->Self()->IsShown();
  debugPanel_->SetActive(!isCovered);
  reportButton->SetActive(!isCovered && (OnMainMap() || InGameScene()));
}

void TestManager::LeftButton() {
  // The |= keeps a button that is already shown. If left had counts 2 and 3 and right 1 and 2,
  // three taps would reach the first counts, two more the last, and a sixth would show the button.
  _isShow |= taps_.Tap(taps_.left);
  LogError("LeftCount: {} LeftCheck: {}", taps_.left.count, taps_.left.IsChecked());
}

void TestManager::RightButton() {
  _isShow |= taps_.Tap(taps_.right);
  LogError("rightCount: {} rightCheck: {}", taps_.right.count, taps_.right.IsChecked());
}

void TestManager::OnDebugGui() {
  if (_isShow && gui::Button("Show Quorbix Test", {200, 100})) Open();
}

void TestManager::Open() {
  panel->Show();
  (passwordActive ? sections : lockPassword)->Show();
  input->placeholder = std::string("Enter test password.");
  _isShow = false;
  if (!OnMainMap()) return OpenGenerics();
  const int buttons = LevelsMap::instance->levelCount;
  ShowInfo(
      fmt::format("Toplam yüklü level sayısı: {} \n\nToplam haritadaki buton sayısı: {}\n\nAradaki fark: {}",
                  LevelsMap::textCount, buttons, buttons - LevelsMap::textCount));
}

void TestManager::ActiveTest() {
  _isShow = false;
  const bool isRight = IsTestPassword(input->Value());
  input->SetValue({});
  if (!isRight) return lockStatusText->SetText(std::string(" WRONG PASSWORD! \nPlease try again.."));

  gui::EnableLogConsole();
  passwordActive = true;
  debugPanel_ = CreateDebugPanel();
  lockPassword->Hide();
  sections->Show();
  OpenGenerics();
  AdMediationStart::Instance->StarTestSuite();
}

void TestManager::Close() {
  // With the campaign popup open, the first Close takes away that popup alone; a second one closes
  // the panel.
  if (campaignPopup->IsShown()) return campaignPopup->Hide();
  _isShow = true;
  HideSections();
  for (const Node tab : genericObject) tab->Hide();
  panel->Hide();
}

void TestManager::HideSections() {
  gameInfoGeneric->Hide();
  for (const Node section : sectionObject) section->Hide();
  for (const Node tab : genericObject) tab->Get<Image>()->color = kWhite;
}

void TestManager::Generics(Node tab) {
  HideSections();
  const auto name = std::ranges::find(kTabNames, tab->Name());
  if (name == kTabNames.end()) return;
  // The tab's place in kTabNames is the index of its section: LanguageGeneric is third, so it
  // shows sectionObject[2].
  sectionObject[name - kTabNames.begin()]->Show();
  tab->Get<Image>()->color = activeColor;
  ShowActiveLanguage();
}

void TestManager::OpenGenerics() {
  HideSections();
  for (const Node tab : genericObject) tab->Show();
}

void TestManager::ShowInfo(std::string text) {
  HideSections();
  gameInfoGeneric->Children().front()->FindInChildren<Text>()->SetText(std::move(text));
  gameInfoGeneric->Show();
}

void TestManager::ShowActiveLanguage() {
  activeLanguage->SetText("Active Language: " + Prefs().GetString(key::kGameLanguage));
}

}  // namespace glimtor
