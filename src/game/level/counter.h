#pragma once

#include <optional>

#include "game/common/common.h"

namespace engine {
class Text;
}

namespace glimtor {

/// Keeps the `Text` of its object showing the number that the object's name asks for: "Moves", "Score",
/// "Scores", "Target", "Level", "TextInfo", "Lifes", "Gems", "Gems1", "BoostGems", "5BallsBoost",
/// "ColorBallBoost" or "FireBallBoost".
class Counter final : public Behaviour {
 public:
  struct Role;

  /// A booster's stock, or "+" when there is none.
  static std::string GetPlus(int stock);

  /// Raised when the number on show has changed.
  Event<> onChange;

 private:
  void Wake() override;
  void OnDisable() override;
  void LateUpdate() override;

  Ref<Text> label;
  const Role* role_ = nullptr;
  std::optional<int> shown_;
};

}  // namespace glimtor
