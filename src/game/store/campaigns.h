#pragma once

#include <optional>

namespace glimtor {

inline constexpr int kCampaignCount = 4;

/// The campaign (1 to 4) that runs for a player who has won that level. They take turns along the map.
std::optional<int> CampaignAt(int highestLevelWon);

/// The map's campaign button.
void OpenRunningCampaign();

}  // namespace glimtor
