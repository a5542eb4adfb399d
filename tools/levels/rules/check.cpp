/*
 * Judges a level's text and lists its faults by line. Check parses the text and hands the result
 * to a Checker, which looks at the form first and at the play only when the form is right. Within
 * the play checks, round modes are judged around their centre piece, and the others by their wall,
 * goals and seals. The two Report methods turn a keyword or a cell into a line number and collect
 * the faults in one list.
 */
#include "levels/rules/check.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "engine/core/text.h"
#include "levels/rules/board.h"

namespace glimtor::levels {
namespace {

constexpr int kClearAllRows = 9;
constexpr int kClusterRows = 12;
/// Shots that pop nothing need cells below the lowest ball.
constexpr int kLandingRows = 2;
/// Detract balls may take at most one shot in this many.
constexpr int kDetractShare = 3;
/// The cells from which a full cluster stays clear of the losing zone however it turns.
constexpr std::array kWindmillCells{Cell{6, 4}, Cell{6, 6}, Cell{7, 4}, Cell{7, 5},
                                    Cell{8, 4}, Cell{8, 5}, Cell{8, 6}};

// Keeps a reference to the level, which must outlive the checker, and a board made from it that
// the checks never change.
class Checker {
 public:
  // A missing mode becomes Vertical merely to give the field a value: CheckHead reports the lack,
  // and the checks that depend on the mode are then skipped.
  Checker(std::string_view text, const LevelFile& level)
      : lines_(engine::Split(text, "\n")),
        level_(level),
        board_(level),
        mode_(level.mode.value_or(ModeGame::Vertical)) {}

  std::vector<LevelError> Run() {
    CheckHead();
    CheckCells();
    // The other rules would only echo a fault of form.
    if (problems_.empty()) CheckPlay();
    // Being stable, the sort leaves faults of the same line in the order they were found.
    std::ranges::stable_sort(problems_, {}, &LevelError::line);
    return problems_;
  }

 private:
  void Report(std::string_view keyword, std::string reason) {
    const auto line =
        std::ranges::find_if(lines_, [=](const std::string& text) { return text.starts_with(keyword); });
    problems_.push_back(
        {line == lines_.end() ? 1 : static_cast<int>(line - lines_.begin()) + 1, std::move(reason)});
  }

  // The column is counted from 1 in the message, and a code without a name is shown as its number.
  void Report(Cell cell, std::string_view reason) {
    const BallColor kind = board_[cell];
    const std::string name =
        IsKnown(kind) ? std::string(NameOf(kind)) : std::to_string(static_cast<int>(kind));
    problems_.push_back(
        {level_.mapRows[cell.row].line, fmt::format("cell {} ({}) {}", cell.col + 1, name, reason)});
  }

  void Require(bool present, std::string_view keyword) {
    if (!present)
      Report(keyword, fmt::format("no {} line: the value of the level before would hold", keyword));
  }

  void CheckHead() {
    Require(level_.mode.has_value(), "MODE");
    Require(level_.size.has_value(), "SIZE");
    Require(level_.limit.has_value(), "LIMIT");
    Require(level_.colors.has_value(), "COLOR LIMIT");
    Require(level_.stars.has_value(), "STARS");
    if (level_.limit && level_.limit->limitType != LIMIT::MOVES)
      Report("LIMIT", "the kind of limit must be 0");
    if (level_.limit && level_.limit->amount < 1) Report("LIMIT", "there are no shots");
    if (level_.colors && (*level_.colors < 1 || *level_.colors > std::ssize(kPlainColors)))
      Report("COLOR LIMIT", "the number of colours must be 1 to 5");
    // Each threshold must be above the one before and the first above zero: 10/20/30 passes,
    // 10/10/30 does not.
    if (const auto& stars = level_.stars;
        stars && !(0 < (*stars)[0] && (*stars)[0] < (*stars)[1] && (*stars)[1] < (*stars)[2])) {
      Report("STARS", "the thresholds do not rise");
    }
    for (const BallColor color : level_.preset) {
      if (color == kEmpty || IsPlainColor(color)) continue;
      // The preset stands on the line just above the first row of the map.
      problems_.push_back({level_.mapRows.front().line - 1,
                           fmt::format("the preset's {} is no plain colour", static_cast<int>(color))});
    }
  }

  void CheckCells() {
    for (const auto [line, cells] : level_.mapRows) {
      if (cells != hex::kColumns)
        problems_.push_back({line, fmt::format("the row has {} cells, not {}", cells, hex::kColumns)});
    }
    for (const Cell cell : board_.Balls()) {
      if (!IsKnown(board_[cell])) Report(cell, "is no kind of ball");
    }
  }

  // Runs on a level whose form is right, so the limit has a value and the kinds on the board have
  // names.
  void CheckPlay() {
    // CheckWall takes the last of the balls, so an empty map must end here.
    if (board_.Depth() == 0) return Report("MODE", "the map has no ball");
    for (const Cell cell : board_.Where(IsCentrePiece)) {
      if (!IsRoundMode(mode_) || board_[cell] != CentrePieceOf(mode_))
        Report(cell, "does not belong in this mode");
    }
    if (IsRoundMode(mode_)) {
      // Without exactly one centre piece there is nothing to measure a cluster from, so the
      // remaining checks are dropped.
      if (!CheckCentre()) return;
    } else {
      CheckWall();
      CheckGoals();
      CheckSeals();
    }
    for (const Cell cell : board_.Loose(mode_)) Report(cell, "hangs from nothing");
    CheckDetractBalls();
  }

  bool CheckCentre() {
    const BallColor piece = CentrePieceOf(mode_);
    const Cells centres = board_.Where([=](BallColor kind) { return kind == piece; });
    if (centres.size() != 1) {
      Report("MODE",
             fmt::format("the mode needs one centre piece ({}), not {}", NameOf(piece), centres.size()));
      return false;
    }
    CheckPlaceOfCentre(centres.front());
    CheckCluster(centres.front());
    return true;
  }

  void CheckPlaceOfCentre(Cell centre) {
    // In Rounded mode the place decides the drawing: the centre cell means milk, and the windmill
    // cells mean a windmill. The level's own flag must agree with it.
    const bool rounded = mode_ == ModeGame::Rounded, milk = centre == kCentreCell;
    if (!milk && !(rounded && std::ranges::count(kWindmillCells, centre) > 0)) {
      Report(centre, "is too far from the sixth cell of the seventh row");
    }
    if (rounded && milk != level_.milkCentre) {
      Report(centre,
             milk ? "is drawn as milk but announced as a windmill: it must stand on the thirteenth line"
                  : "is drawn as a windmill but announced as milk: the thirteenth line's sixth cell has a 7 "
                    "in it");
    }
  }

  void CheckCluster(Cell centre) {
    if (board_.BallsAround(centre) == 0) Report(centre, "is free from the start");
    for (const Cell cell : board_.Balls()) {
      const BallColor kind = board_[cell];
      if (cell.row >= kClusterRows) Report(cell, "lies below a cluster's twelve rows");
      if (hex::Distance(cell, centre) > ClusterRadius(mode_))
        Report(cell, "makes the cluster too wide to turn");
      // A neighbour of the centre piece hangs straight from it. If no shot can pop that neighbour,
      // it never falls and the centre is never freed.
      if (hex::Steps(cell, centre) == 1 && (IsObstacle(kind) || IsAnimal(kind) || IsGiantBall(kind)))
        Report(cell, "can never be taken off the centre piece");
    }
  }

  void CheckWall() {
    // Balls come row after row, so the last one lies in the lowest row.
    const Cell lowest = board_.Balls().back();
    if (mode_ == ModeGame::ClearAll && lowest.row >= kClearAllRows)
      Report(lowest, "lies below the nine rows of a field that never slides");
    // Rows count from 0: with a field of 20 rows, a lowest ball in row 17 still leaves two rows to
    // land in, and one in row 18 does not.
    if (lowest.row + kLandingRows >= level_.rowLimit.value_or(kMaxMapRows)) {
      Report(lowest, "lies at or past the field's end, ten rows below the first run of 13 empty cells");
    }
    for (int col = 0; col < hex::kColumns && mode_ == ModeGame::Vertical; ++col) {
      if (!board_.HasBall({0, col})) Report(Cell{0, col}, "is a gap in a Vertical level's top row");
    }
  }

  void CheckGoals() {
    if (!CountsGoalItems(mode_)) return;
    // Falls through to animals for a goal mode that is not named here.
    const auto isOwnGoal = [this](BallColor kind) {
      if (mode_ == ModeGame::GiantBall) return IsGiantBall(kind);
      if (mode_ == ModeGame::SpiderWeb) return IsFixedBall(kind);
      return mode_ == ModeGame::Key ? IsKey(kind) : IsAnimal(kind);
    };
    if (board_.Where(isOwnGoal).empty())
      Report("MODE", fmt::format("a {} level has none of its goal items", NameOf(mode_)));
    // Giant balls are held to this in each mode that counts goal items, not just in their own.
    for (const Cell giant : board_.Where(IsGiantBall)) {
      if (board_.BallsAround(giant) < std::ssize(hex::kDirections))
        Report(giant, "lacks its ring of six balls");
    }
  }

  /// Animals and giant balls must fall, and every other goal must be reached by a shot.
  void CheckSeals() {
    const auto mustFall = [](BallColor kind) { return IsAnimal(kind) || IsGiantBall(kind); };
    const auto stays = [=](BallColor kind) { return IsObstacle(kind) || mustFall(kind); };
    // The seeds are the top row's balls that no shot can pop. The flood follows them down through
    // others of that sort, and an animal or giant ball it meets hangs on a chain that nothing can
    // break.
    Cells top = board_.Where(stays);
    std::erase_if(top, [](Cell cell) { return cell.row > 0; });
    for (const Cell cell : board_.Flood(top, stays)) {
      if (mustFall(board_[cell])) Report(cell, "can never fall: nothing that pops is between it and the top");
    }

    Board sealed = board_;
    // One empty row below the lowest ball, where the field has room for it, joins the gaps between
    // the lowest balls, so one seed cell reaches them all.
    sealed.SetRows(std::min(board_.Depth() + 1, kMaxMapRows));
    const Cell below{sealed.Rows() - 1, 0};
    // Clears whatever can be reached from below without passing an obstacle, as if the balls in
    // between had been shot away. What stays on the copy is the obstacles and the cells behind
    // them.
    for (const Cell cell : sealed.Flood({below}, std::not_fn(IsObstacle))) sealed.Put(cell, kEmpty);
    int openTopCells = hex::kColumns;
    for (const Cell cell : sealed.Balls()) {
      const BallColor kind = sealed[cell];
      // A top cell that is still filled is an obstacle or lies behind one, so it cannot count
      // towards the goal of a Vertical level.
      if (cell.row == 0) --openTopCells;
      // ClearAll asks for each ball that is no obstacle, while other modes ask for their goal
      // kinds alone.
      if (mode_ == ModeGame::ClearAll ? !IsObstacle(kind) : IsGoalKind(kind))
        Report(cell, "is sealed off by obstacles");
    }
    if (mode_ == ModeGame::Vertical && openTopCells < kVerticalGoal)
      Report("MODE", "obstacles seal off too much of the top row");
  }

  void CheckDetractBalls() {
    int lost = 0;
    // The shots given are negative here, so subtracting them counts the loss upwards.
    for (const Cell cell : board_.Where(IsDetractBall)) lost -= ShotsGivenBy(board_[cell]);
    // Losses of 3 and 1 make 4, and 4 * 3 = 12: a limit of 12 passes, one of 11 does not.
    if (lost * kDetractShare > level_.limit->amount)
      Report("LIMIT", fmt::format("detract balls can take {} shots, more than a third", lost));
  }

  const std::vector<std::string> lines_;
  const LevelFile& level_;
  const Board board_;
  const ModeGame mode_;
  std::vector<LevelError> problems_;
};

}  // namespace

std::vector<LevelError> Check(std::string_view text) {
  const auto read = ReadLevelFile(text);
  // A text that cannot be parsed yields this one error, since there is no level to check further.
  if (const auto* error = std::get_if<LevelError>(&read)) return {*error};
  return Checker(text, std::get<LevelFile>(read)).Run();
}

}  // namespace glimtor::levels
