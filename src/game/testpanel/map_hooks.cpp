/*
 * Keeps the panel's handlers registered on LevelsMap while the object is enabled, and remembers
 * the selected level so that a confirming click can send the player there.
 */
#include "game/testpanel/map_hooks.h"

#include "game/progress/levels_map.h"

namespace glimtor {

void MapHooks::OnEnable() {
  Log("Subscribe to events.");
  LevelsMap::LevelSelected.Add({this, [this](LevelReachedEventArgs level) {
                                  if (LevelsMap::GetIsConfirmationEnabled())
                                    SelectedLevelNumber = level.Number;
                                }});
  LevelsMap::LevelReached.Add(
      {this, [](LevelReachedEventArgs level) { Log("Level {} reached.", level.Number); }});
}

void MapHooks::OnDisable() {
  Log("Unsubscribe from events.");
  LevelsMap::LevelSelected.Remove(this);
  LevelsMap::LevelReached.Remove(this);
}

void MapHooks::OnYesButtonClick() {
  ConfirmationView->Hide();
  // Nothing may have been selected yet, or the map may have changed since, so the level is looked
  // up before going there.
  if (OnAnyMap() && LevelsMap::GetLevel(SelectedLevelNumber)) LevelsMap::GoToLevel(SelectedLevelNumber);
}

}  // namespace glimtor
