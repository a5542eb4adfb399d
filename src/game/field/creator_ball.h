#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/common/common.h"
#include "game/common/order.h"
#include "game/field/level_data.h"

namespace glimtor {

/// Reads the level and builds its field, then stays as the maker of cells and balls and slides the wall.
class creatorBall final : public Behaviour {
 public:
  static inline Ref<creatorBall> Instance;
  static constexpr int columns = hex::kColumns;
  /// The number of map rows that the field is built from.
  static inline PerLaunch<int> rows{kMaxMapRows};

  /// The text resource of a level of the game that is being played.
  static std::string LevelResource(int level);

  // Cells (creator_ball_cells.cpp).

  /// A cell that the grid lacks is a fault.
  Node GetSquare(int row, int col) const;
  std::vector<Node> GetRow(int row) const;
  /// Empty where the grid has no such cell.
  Node FindSquare(hex::Cell cell) const;
  /// A cell's middle in the world; the grid need not have that cell.
  Vec2 PlaceOf(hex::Cell cell) const;
  /// The row and column nearest to a point of the world; the grid need not have that cell.
  hex::Cell CellNear(Vec2 point) const;
  /// The cell in which a shot settles that stops at `spot`, against `touched` (empty: the top border).
  /// It is free and beside that ball, and may lie in a row yet to be added. Nothing when there is none.
  std::optional<hex::Cell> LandingCell(Vec2 spot, Node touched) const;
  /// Adds a row of empty cells below the lowest.
  void AddMesh();
  /// The cell, after adding the rows that it takes to have it.
  Node GrowTo(hex::Cell cell);
  /// Makes a cell, and no other, the holder of a ball.
  static void Seat(Node object, Node square);
  /// Gives every cell the ball that lies on it.
  void getBallsForMesh();

  // Balls (creator_ball_balls.cpp).

  /// With `newball` a ball for the launcher, else one of the field, of map row `row`.
  Node createBall(Vec2 position, BallColor color = BallColor::random, bool newball = false, int row = 1);
  /// Fills a row with random balls, for the arcade drop.
  void createRow(int j);

  // The slide of a wall (creator_ball_slide.cpp).

  void MoveLevelUp();
  void MoveLevelDown();
  bool IsSliding() const { return MoveLevelUpDownCor.IsRunning(); }

  /// False until the level's balls stand, and for good when the level could not be read.
  bool IsBuilt() const { return built_; }

  // Set by the scene.

  Node meshes;  ///< "-Meshes", which slides or turns with all that follows.
  Node boxes;   ///< "Boxes", the parent of the cells.
  Node Meshes;  ///< "-Ball", the parent of the field's balls.
  /// The box beside the field; the level shows it in the modes that use it.
  Node lumoBabyBox;

  /// Row after row.
  std::vector<Node> squares;
  int lastRow = -1;
  bool speedUpMoveCor = false;

 private:
  int Order() const override { return order::kCreatorBall; }
  void Wake() override { Instance = this; }
  void Start() override;

  bool LoadLevel();
  bool LoadDataFromLocal(int level);
  /// A text that can't be read changes nothing.
  std::optional<LevelError> ProcessGameDataFromString(std::string_view text);
  /// Also those of a text that breaks off at a fault: the levels after it keep what it named.
  static void TakeKeywords(const LevelFile& file);
  void TakeLevel(const LevelFile& file);
  void PrepareFreeField();
  void createMesh();
  void LoadMap();
  void HangCluster();
  bool IsFree(hex::Cell cell) const;

  Node createBallFromStart(Node cell, BallColor code, int row);
  Node MakeBall(Vec2 position, BallColor kind);
  void MakeFieldBall(Node object, BallColor kind, int row);
  static void MakeLauncherBall(Node object);
  BallColor DrawLauncherColor();

  void StartSlide(bool onStart);
  Task MoveUpDownCor(bool onStart);
  Task SlideBy(float distance, bool onStart);

  TaskHandle MoveLevelUpDownCor;
  bool built_ = false;
  int activeObjects = 0;
  int colorCounter = 0;
  std::array<BallColor, 5> colorDeterminated{};
};

}  // namespace glimtor
