/*
 * Serves the end of the released levels: it totals the stars, counts down to the next stage and
 * answers taps on the closing sign. The countdown and the sign both announce a stage through
 * LevelUnlockManager once its date is reached.
 */
#include "game/progress/new_levels.h"

#include <algorithm>

#include "engine/ui/text.h"
#include "game/common/saved_game.h"
#include "game/common/sounds.h"
#include "game/progress/level_unlock_manager.h"
#include "game/progress/levels_map.h"
#include "game/progress/map_level.h"
#include "game/progress/stage_texts.h"
#include "game/ui/windows_manager.h"

namespace glimtor {

void NewLevels::OnEnable() {
  const int total = (LevelUnlockManager::instance->GetTotalLevel() - 1) * kMostStars;
  int sum = 0;
  for (const Ref<MapLevel>& level : LevelsMap::GetMapLevels()) sum += level->StarsCount;
  TotalStarCount->SetText(fmt::format("{}/{}", sum, total));
  CompleteLevels->SetActive(sum < total);
}

void NewLevelsTimer::Update() {
  if (LevelUnlockManager::instance->isDateReached()) LevelUnlockManager::instance->activatePopup();
}

int NewLevelsTimer::Number() const {
  // A date already past gives 0, and the upper bound keeps a distant one within int before the
  // cast.
  return static_cast<int>(std::clamp(LevelUnlockManager::instance->SecondsToNextStage(), 0.0, 1e9));
}

void NewLevelsTimer::Write(Text& text, int seconds) const { text.SetText(TimeToNextStage(seconds)); }

void LevelCrossPromo::OnClick() {
  constexpr double kDelay = 0.3;
  if (IsShownInCanvas("NewLevels2") || IsAnyPopupOpen()) return;
  PlaySound(sfx::button);
  LevelUnlockManager& gate = *LevelUnlockManager::instance;
  if (gate.isDateReached()) return gate.activatePopup();
  // The last entry of the list is the end marker, so a list of five has a stage to wait for at
  // stageNumber 0 to 3.
  if (LevelUnlockManager::stageNumber < std::ssize(gate.stages) - 1) return After(kDelay, openNewLevel);
  InCanvas("NewLevels")->Show();
}

void LevelCrossPromo::openNewLevel() {
  if (!IsAnyPopupOpen()) QueuePopup("NewLevels2", WaitTurn);
}

}  // namespace glimtor
