#pragma once

#include <optional>

#include "game/common/common.h"

namespace engine {
class Text;
}

namespace glimtor {

/// Keeps the `Text` of its object showing the number that the object's name asks for: "Moves", "Score",
/// "Scores", "Target", "Level", "TextInfo", "Lifes", "Gems", "Gems1", "BoostGems", "5BallsBoost",
/// "ColorBallBoost" or "FireBallBoost". The level's "Score" counts up to a higher number rather than
/// jumping to it; the number itself is always the score's own.
class Counter final : public Behaviour {
 public:
  struct Role;

  /// A booster's stock, or "+" when there is none.
  static std::string GetPlus(int stock);

  /// Raised when the number to show has changed.
  Event<> onChange;

 private:
  /// A count-up on its way: the number it set out from and the seconds since.
  struct Count {
    int from = 0;
    float elapsed = 0;
  };

  void Wake() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Show(int number);

  Ref<Text> label;
  const Role* role_ = nullptr;
  /// The number to show, and the one the text shows now; they differ only while counting.
  std::optional<int> value_;
  int onShow_ = 0;
  std::optional<Count> count_;
};

}  // namespace glimtor
