/*
 * Turns the highest level won into one of four campaigns and queues that campaign's popup, or does
 * nothing between two ranges.
 */
#include "game/store/campaigns.h"

#include "game/common/saved_game.h"
#include "game/common/sounds.h"
#include "game/ui/windows_manager.h"

namespace glimtor {
namespace {

constexpr std::pair<int, int> kCampaignLevels[] = {{12, 15},     {90, 100},   {160, 165}, {300, 310},
                                                   {410, 420},   {570, 580},  {710, 720}, {920, 930},
                                                   {1150, 1160}, {1410, 1420}};

}  // namespace

std::optional<int> CampaignAt(int highestLevelWon) {
  int turn = 0;
  for (const auto& [first, last] : kCampaignLevels) {
    // Both ends count. Level 415 lies in the fifth range, so turn is 4 and 4 % 4 + 1 gives
    // campaign 1 again; 16 lies in none.
    if (highestLevelWon >= first && highestLevelWon <= last) return turn % kCampaignCount + 1;
    ++turn;
  }
  return std::nullopt;
}

void OpenRunningCampaign() {
  const std::optional<int> campaign = CampaignAt(HighestLevelWon());
  if (!campaign) return;
  PlaySound(sfx::button);
  QueuePopup(fmt::format("Campaign_{}", *campaign), DontWait);
}

}  // namespace glimtor
