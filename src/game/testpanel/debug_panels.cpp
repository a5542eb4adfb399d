/*
 * Draws the testers' buttons with an immediate-mode GUI: a button call draws the button and also
 * reports its press, so a cheat hangs on the call's result. CheatColumn runs the shared column and
 * leaves to its subclass, through DrawSecondMode, what replaces that column. The main and reward
 * panels differ in that mode, in how stars are saved and in the buttons behind forMainGame_.
 * CreateDebugPanel picks the panel for the current scene.
 */
#include "game/testpanel/debug_panels.h"

#include "engine/storage/phrase_book.h"
#include "engine/ui/debug_gui.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/progress/levels_map.h"

namespace glimtor {
namespace {

struct LanguageButton {
  std::string_view label;
  std::string_view language;
  // False keeps a language off the start screen's list; the language mode of TestLevelGUI offers
  // all twelve.
  bool onStartScreen = true;
};

constexpr LanguageButton kLanguageButtons[] = {
    {"ENGLISH", "English"},      {"TURKISH", "Turkish"},        {"CHINESE", "Chinese"},
    {"FRENCH", "French"},        {"SPANISH", "Spanish"},        {"JAPANESE", "Japanese"},
    {"PORTUGUES", "Portuguese"}, {"KOREAN", "Korean"},          {"GERMAN", "German", false},
    {"ARABIC", "Arabic", false}, {"RUSSIAN", "Russian", false}, {"ITALIAN", "Italian"}};

bool Toggle(std::string_view label) { return gui::Button(label, {200, 100}); }
std::string StoredLanguage() { return Prefs().GetString(key::kGameLanguage); }

void DrawLanguages(bool all) {
  for (const auto& [label, language, onStartScreen] : kLanguageButtons) {
    if ((all || onStartScreen) && gui::Button(label)) cheats::ChangeLanguage(language);
  }
}

void DrawLifeCheats() {
  if (gui::Button("Add 1 Lifes")) cheats::Add1Lifes();
  if (gui::Button("Detract 1 Lifes")) cheats::Detract1Lifes();
}

}  // namespace

void CheatColumn::OnDebugGui() {
  // While the second mode is on, it is drawn alone. Its result becomes the new flag, so pressing
  // its Hide button brings the toggles back on the next pass.
  if (_isShowLanguage) {
    _isShowLanguage = DrawSecondMode();
    return;
  }
  DrawToggles();
  if (_isShow && !_isShowLanguage) InGameScene() ? DrawLevelCheats() : DrawMapCheats();
}

void CheatColumn::DrawToggles() {
  if (!_isShow) {
    _isShow = Toggle("Show API tests");
    _isShowLanguage = Toggle(SecondModeLabel());
  }
  // A press on the show button above falls through to here, so the hide button is drawn in that
  // same pass.
  if (_isShow && Toggle("Hide API tests")) _isShow = false;
}

void CheatColumn::DrawMapCheats() {
  gui::NumberField("Level number:", _levelNumber);
  // Without this field _starsCount keeps its value, 3 at the start, and the buttons below still
  // save that.
  if (LevelsMap::IsStarsEnabled()) gui::NumberField("Stars count:", _starsCount);
  if (gui::Button("Complete all  levels")) cheats::CompleteAllLevels(_starsCount, save_);
  if (gui::Button(fmt::format("Complete {} level", _levelNumber))) {
    cheats::CompleteLevels(_levelNumber, _starsCount, save_);
  }
  if (gui::Button("Add 500 Gems")) cheats::Add500Gems();
  if (forMainGame_ && gui::Button("Reset Gems Count")) cheats::ResetGemsCount();
  DrawLifeCheats();
  if (gui::Button("Preferences CLEAR ALL")) {
    Prefs().DeleteAll();
    // DeleteAll has wiped the stored language too, so the one in use is written back.
    if (forMainGame_) cheats::ChangeLanguage(Phrases().Language());
  }
  if (gui::Button("Clear all progress")) cheats::ClearAllProgress();
  if (gui::Button("Open Next Stage")) cheats::OpenNextStage();
  if (forMainGame_ && gui::Button("StarBoxCount ++")) Prefs().AddInt(key::kStarBoxCount, 1);
}

void CheatColumn::DrawLevelCheats() {
  if (gui::Button("Add 500 Gems")) cheats::Add500Gems();
  DrawLifeCheats();
  if (gui::Button("Game Over")) cheats::GameOver();
  if (gui::Button("Game Win")) cheats::GameWin();
  if (gui::Button("Colorball Add")) cheats::AddTenBoosters(key::kColorBallBoost);
  if (gui::Button("Fireball Add")) cheats::AddTenBoosters(key::kFireBallBoost);
}

std::string TestLevelGUI::SecondModeLabel() const {
  return fmt::format("Change Language ({})", StoredLanguage());
}

bool TestLevelGUI::DrawSecondMode() {
  if (Toggle("Hide Change Language")) return false;
  DrawLanguages(true);
  return true;
}

// Passed to CheatColumn instead of the cheat of the same name, so that the shared loop writes the
// reward game's star keys.
void TestLevelGUIReward::SaveLevelStarsCount(int level, int stars) {
  Log("Stars count {} of level {} saved.", stars, level);
  Prefs().SetInt(RewardStarsKey(level), stars);
}

bool TestLevelGUIReward::DrawSecondMode() {
  if (Toggle("Hide RewardGameNumber")) return false;
  if (!InGameScene()) gui::NumberField("Reward Game Number:", _RewardGameNumber);
  // The stored number rises when a game opens and again when it closes.
  if (gui::Button(fmt::format("RG Number {}", _RewardGameNumber)) &&
      cheats::NeedsNumber(_RewardGameNumber, 0, 2 * kRewardGameCount, "a number")) {
    Prefs().SetInt(key::kRewardGameNumber, _RewardGameNumber);
  }
  return true;
}

void TestGameLanguage::OnDebugGui() {
  if (Toggle(_isShow ? "Hide Change Languages" : "Show Change Languages")) _isShow = !_isShow;
  if (_isShow) return DrawLanguages(false);
  // A button used as a label: its result is dropped, so pressing it does nothing.
  Toggle("Current Language: " + StoredLanguage());
}

Node CreateDebugPanel() {
  const Node root = CreateObject("DebugPanel");
  // The game scene serves both games, so there InRewardGame decides. A scene that fits neither of
  // the first two cases gets the main panel.
  if (InMenuScene()) {
    root->Add<TestGameLanguage>();
  } else if (OnRewardMap() || (InGameScene() && InRewardGame())) {
    root->Add<TestLevelGUIReward>();
  } else {
    root->Add<TestLevelGUI>();
  }
  return root;
}

}  // namespace glimtor
