/*
 * Keeps the star and lock state of a map's level buttons, routes taps on them and shows only the
 * run of levels near the camera. A tap raises LevelSelected and, without confirmation, moves the
 * character by a jump or a walk that ends in LevelReached. In LateUpdate the view is turned into
 * an index range, cut off at the last level that may be shown.
 */
#include "game/progress/levels_map.h"

#include <algorithm>

#include "game/common/order.h"
#include "game/common/saved_game.h"
#include "game/progress/map_camera.h"
#include "game/progress/map_level.h"
#include "game/progress/waypoints_mover.h"

namespace glimtor {
namespace {

/// Wide enough for whatever stands beside a level and hides with it.
constexpr float kViewMargin = 3;

int LoadLevelStarsCount(int level) { return std::clamp(Prefs().GetInt(StarsKey(level)), 0, kMostStars); }
void ClearLevelProgress(int level) { Prefs().DeleteKey(StarsKey(level)); }

float Place(const Ref<MapLevel>& level) { return level->Self()->LocalPosition().x; }

}  // namespace

std::string MapLevelName(int number) { return fmt::format("Level{:02}", number); }

int LevelsMap::Order() const { return order::kPlayerState + 1; }

void LevelsMap::Wake() {
  instance = this;
  lastShown_ = static_cast<int>(levels.size());
}

Ref<MapLevel> LevelsMap::GetLevel(int number) {
  return number >= 1 && number <= std::ssize(GetMapLevels()) ? GetMapLevels()[number - 1] : nullptr;
}

bool LevelsMap::IsLevelLocked(int number) { return number > 1 && LoadLevelStarsCount(number - 1) == 0; }

void LevelsMap::UpdateMapLevels() {
  bool locked = false;
  // Each lock depends on the stars of the level before, so the order of the list matters. With
  // stars 3, 0, 0 the first two levels are open and the third is locked.
  for (const Ref<MapLevel>& level : GetMapLevels()) {
    level->UpdateState(LoadLevelStarsCount(level->Number), locked);
    locked = level->StarsCount == 0;
  }
}

void LevelsMap::ClearAllProgress() {
  for (const Ref<MapLevel>& level : GetMapLevels()) ClearLevelProgress(level->Number);
  UpdateMapLevels();
}

void LevelsMap::OnLevelSelected(int number) {
  if (!IsLevelLocked(number)) LevelSelected.Raise({number});
  if (!GetIsConfirmationEnabled()) GoToLevel(number);
}

void LevelsMap::GoToLevel(int number) {
  const bool walks = instance->TranslationType == TranslationType::Walk;
  if (IsLevelLocked(number)) return Log("Can't {} to locked level number {}.", walks ? "go" : "jump", number);
  const Ref<MapLevel> level = GetLevel(number);
  if (!walks) return instance->RaiseLevelReached(level);
  instance->WaypointsMover->Move(instance->CharacterLevel->PathPivot, level->PathPivot,
                                 {instance, [level] { instance->RaiseLevelReached(level); }});
}

void LevelsMap::RaiseLevelReached(Ref<MapLevel> level) {
  CharacterLevel = level;
  if (!level->SceneName.empty()) LoadScene(level->SceneName);
  LevelReached.Raise({level->Number});
}

// The number serves as an exclusive end index, since level n sits at n - 1: 40 keeps levels 1 to
// 40. It takes effect in the next LateUpdate.
void LevelsMap::ShowUpTo(int number) { lastShown_ = number; }

void LevelsMap::LateUpdate() { ShowLevelsInView(); }

// The path never turns back, so the levels in view are one run of the list.
void LevelsMap::ShowLevelsInView() {
  const auto [left, right] = MapCamera->View();
  const auto indexAt = [this](float x) {
    return std::min(static_cast<int>(std::ranges::lower_bound(levels, x, {}, Place) - levels.begin()),
                    lastShown_);
  };
  // With levels at x 0, 4, 8 and 12 and a view from -5 to 5, the widened edges -8 and 8 give the
  // range 0 to 2, so the first two show.
  const std::pair inView{indexAt(left - kViewMargin), indexAt(right + kViewMargin)};
  if (inView == shown_) return;
  for (int i = shown_.first; i < shown_.second; ++i)
    levels[i]->Self()->SetActive(i >= inView.first && i < inView.second);
  for (int i = inView.first; i < inView.second; ++i) levels[i]->Self()->Show();
  shown_ = inView;
}

}  // namespace glimtor
