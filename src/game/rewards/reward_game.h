#pragma once

// The cycle of the sixteen reward games, and what each one pays.

#include <optional>

#include "game/common/gift.h"

namespace glimtor {

bool IsRewardGameOpen();
/// Nothing while no game is open.
std::optional<Gift> GiftOfOpenRewardGame();

/// Credits the open game's gift and ends the game. Without an open game it changes and returns nothing.
std::optional<Gift> ClaimRewardGame();
/// Ends the open game unclaimed. The last two games start over instead.
void checkRG_number();

}  // namespace glimtor
