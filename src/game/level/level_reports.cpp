/*
 * Passes a level's start, end and results on to the analytics, attribution and account services.
 * The main game is reported under the stored open level, while a reward game's start has an event
 * of its own with the chosen level. The functions keep no state here; only milestones leave a
 * mark, in the saved preferences.
 */
#include "game/level/level_reports.h"

#include <algorithm>

#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/online/account_manager.h"
#include "game/online/fire_events.h"
#include "game/online/network_data_manager.h"
#include "game/online/network_manager.h"
#include "game/progress/init_script.h"
#include "services/services.h"

namespace glimtor {
namespace {

using services::LevelEvent;

// Must stay ascending for the binary search in `ReportMilestone`.
constexpr std::array kMilestones{1,  3,  8,  10, 13, 15,  18,  21,  23,  25,  27,   29,
                                 30, 50, 51, 70, 71, 100, 200, 300, 400, 500, 1000, 2000};

int MainLevel() { return Prefs().GetInt(key::kOpenLevel); }

void ReportToEngine(LevelEvent event, int level) {
  services::Analytics().EngineLevelEvent(event, "Level", level,
                                         {{"TOTAL STARS", Prefs().GetInt(key::kGems)}});
}

// Reported once per saved game: level 10 sends "level_10" and stores "level10", which silences
// later wins. Level 11 is not listed, so it sends and stores nothing.
void ReportMilestone(int level) {
  const std::string reached = fmt::format("level{}", level);
  if (!std::ranges::binary_search(kMilestones, level) || Prefs().GetInt(reached) != 0) return;
  services::Attribution().Track(fmt::format("level_{}", level));
  Prefs().SetInt(reached, key::kYes);
}

}  // namespace

void ReportLevelStart() {
  if (FireEvents::IsReady()) FireEvents::Instance->AnalyticsLevelStart();
  if (!InRewardGame()) return ReportToEngine(LevelEvent::kStart, MainLevel());
  const int game = RewardGameNumber();
  services::Analytics().EngineEvent("reward_game_start",
                                    {{fmt::format("reward_game_int_{}", game), ChosenLevel()},
                                     {fmt::format("reward_game_{}", game), ChosenLevel()}});
}

void ReportPlayTime(int seconds) { FireEvents::AnalyticsLevelDesign("Level_PlayTime", seconds); }

void ReportLevelFailed() {
  ReportToEngine(LevelEvent::kFail, MainLevel());
  FireEvents::AnalyticsLevelEnd();
}

void AnalyticsActions(std::optional<int> shotsLeft) {
  ReportToEngine(LevelEvent::kComplete, ChosenLevel());
  // A value of 0 still counts as given and is reported; only an absent one skips the end of the
  // level.
  if (shotsLeft) {
    FireEvents::AnalyticsLevelEnd();
    FireEvents::AnalyticsLevelDesign("Moves_Remaining", *shotsLeft);
  }
  ReportMilestone(MainLevel());
}

void SendBestScore(int level, int score) {
  // Unlike `SaveAccount`, this needs a connection as well as a login.
  if (!services::Device().IsOnline() || !services::Social().IsLoggedIn()) return;
  NetworkManager::dataManager->SetPlayerScore(level, score);
}

void SaveAccount() {
  if (services::Social().IsLoggedIn()) AccountManager::instance->Save();
}

}  // namespace glimtor
