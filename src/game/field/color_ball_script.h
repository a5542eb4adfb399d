#pragma once

#include <string>
#include <string_view>

#include "game/common/ball_color.h"
#include "game/common/common.h"

namespace glimtor {

/// Gives a ball the look of its kind, and removes it once it has fallen out of the picture.
class ColorBallScript final : public Behaviour {
 public:
  /// Empty for the kinds that show a template instead.
  static std::string_view SpriteOf(BallColor kind);

  /// Also tags the ball where the kind is one that a ball can turn into.
  void SetColor(BallColor kind);
  /// To a colour that is still in play.
  void ChangeRandomColor();
  /// Cracks wood, and scores for it. The caller changes the tag.
  void ChangeWood();

  BallColor mainColor{};

 private:
  void OnDisable() override;
  void Update() override;

  void SetUpCentre(BallColor kind);
  void SetUpObstacle(BallColor kind);
  Task ShakeAnimationPlayRandomly(float shortestPause, float longestPause);

  bool oneTime = true;
};

}  // namespace glimtor
