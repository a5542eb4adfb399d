// A level of each mode, won and lost by touch.

#include "game/level/game_play.h"
#include "game/level/mainscript.h"
#include "support/in_level.h"

namespace glimtor {
namespace {

/// A red shot at the ball in `target` wins it; a blue one pops nothing.
struct Puzzle {
  ModeGame mode;
  std::vector<std::string> rows;
  hex::Cell target;
  // What the goal plate reads before the shot and after the win. Most modes count up, as from
  // "0/1" to "1/1", while ClearAll counts down from "4" to "0".
  std::string goalAtFirst;
  std::string goalAtLast;
};

// The goal piece hangs in row 1, column 3, under the 3s of row 0, columns 3 to 7. The shot at
// column 7 pops those five and leaves nothing beside the goal to hold it.
Puzzle Hanging(ModeGame mode, int goal) {
  return {mode, {"1 0 0 3 3 3 3 3", fmt::format("0 0 0 {}", goal)}, {0, 7}, "0/1", "1/1"};
}

// Below six empty rows, the field has just two 3s beside the centre piece, and the red shot is the
// third of its color.
Puzzle Cluster(ModeGame mode) {
  const std::string middle = fmt::format("0 0 0 0 0 {} 3 1", static_cast<int>(CentrePieceOf(mode)));
  return {mode, {"0", "0", "0", "0", "0", "0", middle, "0 0 0 0 0 3"}, {7, 5}, "0/1", "1/1"};
}

const Puzzle kPuzzles[] = {
    {ModeGame::Vertical, {"1 0 3 3 3 3 3 3"}, {0, 5}, "0/6", "6/6"},
    Cluster(ModeGame::Rounded),
    Hanging(ModeGame::Animals, 8),
    Cluster(ModeGame::Cage),
    Hanging(ModeGame::Egg, 9),
    Hanging(ModeGame::GiantBall, 22),
    Cluster(ModeGame::Chameleon),
    {ModeGame::ClearAll, {"0 0 0 0 3 3 3 0 0 0 14", "0 0 0 0 1"}, {0, 6}, "4", "0"},
    Hanging(ModeGame::SpiderWeb, 33),
    Hanging(ModeGame::Key, 25),
};

// GoogleTest finds this by its name and prints the mode in messages instead of the bytes of the
// struct.
void PrintTo(const Puzzle& puzzle, std::ostream* out) { *out << NameOf(puzzle.mode); }

class Mode : public testing::TestWithParam<Puzzle> {};

TEST_P(Mode, IsWonWhenItsGoalIsMet) {
  const Puzzle& puzzle = GetParam();
  InLevel player(puzzle.rows, {.mode = puzzle.mode, .launcher = BallColor::red, .shots = 5});
  EXPECT_EQ(player.Reads("Target/Target"), puzzle.goalAtFirst);

  player.ShootAtBall(puzzle.target.row, puzzle.target.col);
  player.Until("MenuComplete");
  EXPECT_EQ(player.Reads("Target/Target"), puzzle.goalAtLast);
  // Four of the five shots are left after the winning one, and they are used up before the menu
  // comes.
  EXPECT_EQ(player.Reads("Moves"), "0");
  EXPECT_GE(Prefs().GetInt(MainStarsKey(60)), 1);
  EXPECT_EQ(Prefs().GetInt("Score60"), *mainscript::score);
}

TEST_P(Mode, IsLostWhenTheShotsRunOut) {
  const Puzzle& puzzle = GetParam();
  InLevel player(puzzle.rows, {.mode = puzzle.mode, .launcher = BallColor::blue, .shots = 1});
  player.ShootAtBall(puzzle.target.row, puzzle.target.col);
  player.Until("OutOfMoves");
  // Turning down the offer of more shots makes the loss final.
  player.Press("MenuPreGameOver/Image/Close");
  player.Until("MenuGameOver");
  EXPECT_EQ(GamePlay::GameStatus(), GameState::GameOver);
  EXPECT_EQ(Prefs().GetInt(MainStarsKey(60)), 0);
}

// GoogleTest needs these names to be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Level, Mode, testing::ValuesIn(kPuzzles),
                         [](const auto& info) { return std::string(NameOf(info.param.mode)); });

}  // namespace
}  // namespace glimtor
