#pragma once

// The counters of lives and coins, for the top of a map, a shop or an end screen.

#include "game/common/common.h"
#include "scenes/kit/style.h"

namespace glimtor {

struct PlayerCounterOptions {
  Vec2 at;
  /// Makes `at` count from that edge of the parent.
  std::optional<Edge> pin;
  float width = 280;
  /// With one, the counter has a plus button.
  Action onPlus;
  /// With full lives, the plus pales where it would otherwise go away.
  bool keepsPlus = false;
  /// Another name for the unlimited lives' time, or for the coins' number, which its owner then fills in.
  std::string_view textName;
};

/// Two children, of which the one that applies is shown: "Lifes" with "Icon/Lifes", "Timer" and "AddLife",
/// and "LifesUnlimited" with "Image/LifesTimerUnlimited" and "Image/Icon".
void AddLivesCounter(Node parent, const PlayerCounterOptions& options);
/// "Gems", with "Icon", the number "Gems" and "AddGems".
Node AddCoinsCounter(Node parent, const PlayerCounterOptions& options);

/// The root that carries `InitScript`: in every scene but "menu", right after `AddShell`.
void AddPlayerState();

}  // namespace glimtor
