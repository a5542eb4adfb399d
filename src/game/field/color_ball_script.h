#pragma once

#include <string>
#include <string_view>

#include "game/common/ball_color.h"
#include "game/common/common.h"

namespace engine {
struct ClipSet;
}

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

  /// Marks a goal ball of a Vertical level's top row.
  void ShowFish();
  /// Plays a clip of `clips` on the ball itself.
  void Play(std::string_view clip);

  BallColor mainColor{};
  /// Set by the template. They only turn the ball, which leaves its collider as it is.
  const ClipSet* clips = nullptr;

 private:
  void Update() override;

  void SetUpCentre(BallColor kind);
  void setegg();
  Node AddLook(std::string_view path);
  void SetUpObstacle(BallColor kind);
  Task ShakeAnimationPlayRandomly(float shortestPause, float longestPause);
  bool IsAnimating() const;

  bool oneTime = true;
};

}  // namespace glimtor
