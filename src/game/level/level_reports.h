#pragma once

// What a level tells the analytics, the attribution service and the backend.

#include <optional>

namespace glimtor {

void ReportLevelStart();
void ReportPlayTime(int seconds);
void ReportLevelFailed();
/// Without `shotsLeft` the level's end has been reported already, as a failure.
void AnalyticsActions(std::optional<int> shotsLeft);

// Both do nothing for a player who is not logged in.
void SendBestScore(int level, int score);
void SaveAccount();

}  // namespace glimtor
