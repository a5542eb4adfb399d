#pragma once

// What the test panel and the debug panels both do to a game. A cheat that this scene has no use for, or
// that is given a number outside the game's, changes nothing and says so.

#include <optional>
#include <string>
#include <string_view>

namespace glimtor::cheats {

/// Passes `holds` on, and tells the tester when it does not.
bool Needs(bool holds, std::string_view what);
bool NeedsNumber(std::optional<int> number, int least, int most, std::string_view what);
bool NeedsPlayerState();
bool NeedsMainMap();

void Add500Gems();
void ResetGemsCount();
void Add1Lifes();
void Detract1Lifes();
/// `key` is that of the colour balls or of the fire balls.
void AddTenBoosters(std::string_view key);

using SaveStars = void (*)(int level, int stars);
/// Under the main map's key, in every scene.
void SaveLevelStarsCount(int level, int stars);
/// Gives levels 1 to `last` so many stars.
void CompleteLevels(std::optional<int> last, std::optional<int> stars, SaveStars save);
void CompleteAllLevels(std::optional<int> stars, SaveStars save);
void ClearAllProgress();
void OpenNextStage();

void GameOver();
void GameWin();

/// English stands in for a name that is no language of the game.
void ChangeLanguage(std::string_view name);

}  // namespace glimtor::cheats
