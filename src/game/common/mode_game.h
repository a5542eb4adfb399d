#pragma once

#include <array>
#include <string_view>

#include "game/common/ball_color.h"

namespace glimtor {

/// What a level asks of the player. The values are those of a level file's "MODE" line.
enum class ModeGame { Vertical, Rounded, Animals, Cage, Egg, GiantBall, Chameleon, ClearAll, SpiderWeb, Key };

/// What a level rations.
enum class LIMIT { MOVES };

inline constexpr auto kModeNames =
    std::to_array<std::string_view>({"Vertical", "Rounded", "Animals", "Cage", "Egg", "GiantBall",
                                     "Chameleon", "ClearAll", "SpiderWeb", "Key"});

/// How many cells of the top row win a Vertical level.
inline constexpr int kVerticalGoal = 6;

constexpr bool IsKnown(ModeGame mode) { return mode >= ModeGame::Vertical && mode <= ModeGame::Key; }

constexpr std::string_view NameOf(ModeGame mode) {
  return IsKnown(mode) ? kModeNames[static_cast<std::size_t>(mode)] : std::string_view{};
}

/// The field is a cluster around a centre piece.
constexpr bool IsRoundMode(ModeGame mode) {
  return mode == ModeGame::Rounded || mode == ModeGame::Cage || mode == ModeGame::Chameleon;
}

/// The field hangs from the top and slides. ClearAll is neither this nor round.
constexpr bool IsWallMode(ModeGame mode) { return !IsRoundMode(mode) && mode != ModeGame::ClearAll; }

/// The level is won by collecting every ball that `IsGoalKind`.
constexpr bool CountsGoalItems(ModeGame mode) { return IsWallMode(mode) && mode != ModeGame::Vertical; }

/// The piece in the middle of a round mode's cluster.
constexpr BallColor CentrePieceOf(ModeGame mode) {
  if (mode == ModeGame::Cage) return BallColor::Cage;
  return mode == ModeGame::Chameleon ? BallColor::Chameleon : BallColor::centerball;
}

}  // namespace glimtor
