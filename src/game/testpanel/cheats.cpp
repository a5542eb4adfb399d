/*
 * Changes a running or saved game on a tester's behalf. Cheats that depend on the scene or on a
 * typed number pass a Needs check first, which shows a toast and stops them if it fails; then they
 * act through the game's own objects or write preferences. The caller passes in how stars are
 * saved, so one loop serves main and reward levels.
 */
#include "game/testpanel/cheats.h"

#include <algorithm>

#include "engine/storage/phrase_book.h"
#include "game/common/saved_game.h"
#include "game/field/level_data.h"
#include "game/level/game_play.h"
#include "game/progress/init_script.h"
#include "game/progress/level_unlock_manager.h"
#include "game/progress/levels_map.h"
#include "game/ui/toast_message.h"

namespace glimtor::cheats {
namespace {

bool NeedsMap() { return Needs(OnAnyMap(), "a map"); }
bool NeedsLevel() { return Needs(InGameScene(), "a level"); }

/// A map's last button only marks its end.
int LastLevel() {
  // A map with 101 buttons has levels 1 to 100; off the maps the main game's level count is the
  // limit.
  return OnAnyMap() ? static_cast<int>(LevelsMap::GetMapLevels().size()) - 1 : kMainLevelCount;
}

}  // namespace

bool Needs(bool holds, std::string_view what) {
  if (!holds) ShowToast(fmt::format("This needs {}.", what));
  return holds;
}

bool NeedsNumber(std::optional<int> number, int least, int most, std::string_view what) {
  // An empty number fails like one out of range. With 120 typed for levels 1 to 100, the toast
  // reads: This needs a level from 1 to 100.
  return Needs(number && *number >= least && *number <= most,
               fmt::format("{} from {} to {}", what, least, most));
}

bool NeedsPlayerState() { return Needs(static_cast<bool>(InitScript::Instance), "a map or a level"); }
bool NeedsMainMap() { return Needs(OnMainMap(), "the main map"); }

void Add500Gems() {
  if (NeedsPlayerState()) InitScript::Instance->AddGems(500);
}

void ResetGemsCount() {
  if (NeedsPlayerState()) InitScript::Instance->ResetGems();
}

void Add1Lifes() {
  if (NeedsPlayerState()) InitScript::Instance->AddLife(1);
}

void Detract1Lifes() {
  // At 0 lives nothing happens and no toast appears, so this cheat cannot take the count below
  // zero.
  if (NeedsPlayerState() && InitScript::Lifes > 0) InitScript::Instance->AddLife(-1);
}

void AddTenBoosters(std::string_view key) {
  if (!NeedsPlayerState()) return;
  Prefs().AddInt(key, 10);
  InitScript::Instance->ReloadBoosts();
}

void SaveLevelStarsCount(int level, int stars) { Prefs().SetInt(MainStarsKey(level), stars); }

void CompleteLevels(std::optional<int> last, std::optional<int> stars, SaveStars save) {
  // Both checks come before the loop, so a bad star count leaves no level changed. If both numbers
  // are bad, only the first toast is shown.
  if (!NeedsNumber(last, 1, LastLevel(), "a level") || !NeedsNumber(stars, 0, kMostStars, "stars")) return;
  for (int level = 1; level <= *last; ++level) save(level, *stars);
  if (OnAnyMap()) LevelsMap::UpdateMapLevels();
}

void CompleteAllLevels(std::optional<int> stars, SaveStars save) {
  if (NeedsMap()) CompleteLevels(LastLevel(), stars, save);
}

void ClearAllProgress() {
  if (NeedsMap()) LevelsMap::ClearAllProgress();
}

void OpenNextStage() {
  if (NeedsMainMap()) LevelUnlockManager::instance->updateStage();
}

void GameOver() {
  if (!NeedsLevel()) return;
  LevelData::SetLimitAmount(0);
  GamePlay::SetGameStatus(GameState::GameOver);
}

void GameWin() {
  if (NeedsLevel()) GamePlay::SetGameStatus(GameState::Win);
}

void ChangeLanguage(std::string_view name) {
  if (std::ranges::count(kSpokenLanguages, name, &SpokenLanguage::name) == 0) name = "English";
  Phrases().SetLanguage(name);
  Prefs().SetString(key::kGameLanguage, name);
}

}  // namespace glimtor::cheats
