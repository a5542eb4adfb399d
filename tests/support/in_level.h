#pragma once

#include <functional>
#include <string>
#include <vector>

#include "drive/level.h"
#include "game/common/ball_color.h"
#include "game/common/mode_game.h"
#include "support/player.h"

namespace glimtor {

struct LevelSetup {
  ModeGame mode = ModeGame::Vertical;
  /// The colour of the first five launcher balls. The game honours it only while it is on the field.
  BallColor launcher{};
  /// The same one by one, up to five; it holds over `launcher`.
  std::vector<BallColor> queue;
  int shots = 20;
  std::string stars = "1000/2000/3000";
  /// The default has no tutorial, gift or offer.
  int number = 60;
  DriverOptions phone;
  /// Runs just before the launch, to set preferences.
  std::function<void()> prepare;
};

/// A player in a level made of `rows` of cell codes, top row first, with the first ball ready to shoot.
/// Rows may be short. Rows and columns are the map's everywhere, also in a cluster.
///
///     InLevel player({"3 3 1", "2"}, {.launcher = BallColor::red});
///     player.ShootAtCell(1, 1);
///     EXPECT_THAT(player.Field(), ElementsAre("0 0 1"));
class InLevel : public Player {
 public:
  explicit InLevel(const std::vector<std::string>& rows, const LevelSetup& setup = {});

  static std::string LevelText(const std::vector<std::string>& rows, const LevelSetup& setup = {});

  // These shoot, and return once the launcher is ready again or the level is over.

  /// Throws when no aim leads there.
  void ShootAtCell(int row, int col);
  /// So that this is the ball that the shot hits.
  void ShootAtBall(int row, int col);
  /// 90 is straight up.
  void ShootAtAngle(float degrees);
  void AwaitRest();

  /// The safest of the angles with the fewest rebounds whose path is `wanted`. Throws when there is none.
  static float AngleFor(const std::function<bool(const ShotPath&)>& wanted);

  /// The cell codes, without the empty cells at the end of a row and the empty rows at the end.
  std::vector<std::string> Field() const;
  /// Empty for an empty cell.
  Node BallAt(int row, int col) const;
  /// The ball in the catapult.
  Node Loaded() const;
  int Shots() const;
};

}  // namespace glimtor
