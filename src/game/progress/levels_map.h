#pragma once

#include <vector>

#include "game/common/common.h"

namespace glimtor {

class MapCamera;
class MapLevel;
class WaypointsMover;

struct LevelReachedEventArgs {
  int Number = 0;
};

enum class TranslationType { Teleportation, Walk };

/// The level buttons of a map scene. All of them exist, but only those near the view are shown.
/// The static functions, but for `IsLevelLocked`, need a map scene.
class LevelsMap final : public Behaviour {
 public:
  static inline Ref<LevelsMap> instance;
  static inline Event<LevelReachedEventArgs> LevelSelected;
  static inline Event<LevelReachedEventArgs> LevelReached;

  /// What a tap on a level does.
  static void OnLevelSelected(int number);
  static void GoToLevel(int number);
  static bool IsLevelLocked(int number);

  /// Ordered by number.
  static const std::vector<Ref<MapLevel>>& GetMapLevels() { return instance->levels; }
  /// Empty when the map has no such level.
  static Ref<MapLevel> GetLevel(int number);
  static void UpdateMapLevels();
  static void ClearAllProgress();

  static bool IsStarsEnabled() { return instance->StarsEnabled; }
  static bool GetIsConfirmationEnabled() { return instance->IsConfirmationEnabled; }
  static bool GetIsClickEnabled() { return instance->IsClickEnabled; }

  /// Hides the levels after this one.
  void ShowUpTo(int number);

  /// Level n at index n - 1.
  std::vector<Ref<MapLevel>> levels;
  Ref<glimtor::MapCamera> MapCamera;
  Ref<glimtor::WaypointsMover> WaypointsMover;
  Ref<MapLevel> CharacterLevel;
  glimtor::TranslationType TranslationType = glimtor::TranslationType::Teleportation;
  bool StarsEnabled = true;
  bool IsClickEnabled = true;
  /// A tap only raises `LevelSelected`; the character stays.
  bool IsConfirmationEnabled = true;
  /// The levels that can be played, released or not.
  int levelCount = 0;
  /// Level files in a development folder: an installed game has none.
  static constexpr int textCount = 0;

 private:
  int Order() const override;
  void Wake() override;
  void OnEnable() override { UpdateMapLevels(); }
  void LateUpdate() override;

  void RaiseLevelReached(Ref<MapLevel> level);
  void ShowLevelsInView();

  int lastShown_ = 0;
  std::pair<int, int> shown_;
};

/// "Level07", "Level12": the name of a level's object under "LevelsMap/Levels".
std::string MapLevelName(int number);

}  // namespace glimtor
