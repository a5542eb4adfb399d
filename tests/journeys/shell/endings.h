#pragma once

// Levels that one shot wins or loses.

#include <utility>

#include "game/level/game_play.h"
#include "support/in_level.h"

namespace glimtor {

inline const std::vector<std::string> kWinningField{"3 3 3 3 3 3 3 3 3 3 3"};
inline const std::vector<std::string> kLosingField{"3 1 1 1 1 1 1 1 1 1 1"};
inline constexpr double kEndingSeconds = 30;
/// Long enough for the pin's walk and the popups that greet the player on the map.
inline constexpr double kArrivalSeconds = 4.5;

inline LevelSetup OneShot(int number, std::function<void()> prepare = {}, DriverOptions phone = {}) {
  return {.launcher = BallColor::red,
          .shots = 1,
          .stars = "1/2/3",
          .number = number,
          .phone = std::move(phone),
          .prepare = std::move(prepare)};
}

/// Has won the level with three stars; its end screens are on their way.
class Winner : public InLevel {
 public:
  explicit Winner(int number, std::function<void()> prepare = {}, DriverOptions phone = {})
      : InLevel(kWinningField, OneShot(number, std::move(prepare), std::move(phone))) {
    ShootAtAngle(90);
  }
  void AwaitNextButton() { Until("MenuComplete/Image/Next", kEndingSeconds); }
};

/// Has run out of shots, and looks at the extra-shots offer.
class Loser : public InLevel {
 public:
  explicit Loser(int number, std::function<void()> prepare = {}, DriverOptions phone = {})
      : InLevel(kLosingField, OneShot(number, std::move(prepare), std::move(phone))) {
    ShootAtAngle(90);
    Until("Canvas/MenuPreGameOver", kEndingSeconds);
  }
};

/// A `prepare` that stores these numbers.
inline std::function<void()> Saved(const std::vector<std::pair<std::string_view, int>>& values) {
  return [values] {
    for (const auto& [name, value] : values) Prefs().SetInt(name, value);
  };
}

inline void AwaitPlay(Player& player) { player.Await("play", GamePlay::IsPlaying, 5); }

}  // namespace glimtor
