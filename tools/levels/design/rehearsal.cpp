/*
 * Plays a level many times with a simple greedy player and turns the results into a shot limit and
 * three score marks. Rehearse runs one Player per seed. On each turn the player lists the cells a
 * ball can reach, tries both balls in hand there on copies of the board, and keeps the outcome
 * worth most. A Shot applies the rules to such a copy: matches pop, neighbours are touched, then
 * loose balls fall. EstimateTerms reads its limits off the sorted runs, so it relies on Rehearse's
 * order.
 */
#include "levels/design/rehearsal.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace glimtor::levels {
namespace {

using enum BallColor;

constexpr int kMostShots = 70, kSpareRows = 5, kVisibleRows = 10;
constexpr int kPopScore = 50, kFallScore = 100, kGoalScore = 1000, kBonusBallScore = 500, kFirstCombo = 3;
constexpr float kBlastRadius = 2.06f;
constexpr int kHoneyRows = 5;

bool ReactsToTouch(BallColor kind) {
  return kind == light || kind == Bomb || kind == ivy || kind == ice || kind == wood || kind == wood2 ||
         IsLineBall(kind) || ShotsGivenBy(kind) != 0;
}

/// What one shot did to its own copy of the board.
struct Shot {
  ModeGame mode;
  Board board;
  int popped = 0, fallen = 0, goals = 0, extraShots = 0, cracked = 0;

  void Take(Cell cell) {
    // Has to look at the cell before it is emptied. In Vertical mode a ball taken from the top row
    // is the goal, whatever its kind.
    goals += mode == ModeGame::Vertical ? cell.row == 0 : IsGoalKind(board[cell]);
    board.Put(cell, kEmpty);
  }

  void Pop(Cell cell) {
    const BallColor kind = board[cell];
    if (kind == kEmpty || IsCentrePiece(kind)) return;
    // The cell is emptied before its effect runs, so two bombs or line balls that hit each other
    // do not recurse for ever.
    Take(cell);
    ++popped;
    extraShots += ShotsGivenBy(kind);
    if (IsLineBall(kind)) Sweep(cell, DirectionOf(kind));
    if (kind == light) Sweep(cell, hex::Direction::left), Sweep(cell, hex::Direction::right);
    for (int up = 1; up <= kHoneyRows && kind == ivy; ++up) Pop({cell.row - up, cell.col});
    if (kind == Bomb) Blast(cell);
  }

  void Sweep(Cell from, hex::Direction direction) {
    for (Cell cell = from; board.Contains(cell); cell = hex::Step(cell, direction)) Pop(cell);
  }

  void Blast(Cell bomb) {
    for (const Cell cell : board.Balls()) {
      if (hex::Distance(cell, bomb) <= kBlastRadius && !IsObstacle(board[cell]) && !IsGiantBall(board[cell]))
        Pop(cell);
    }
  }

  void Touch(Cell cell) {
    // Wood takes two touches: the first turns it into wood2, the second pops it.
    if (board[cell] == wood) {
      board.Put(cell, wood2);
      ++cracked;
    } else if (ReactsToTouch(board[cell])) {
      Pop(cell);
    }
  }

  void Settle() {
    // Falling balls are taken, not popped, so they set off no effects and give no extra shots.
    for (const Cell cell : board.Loose(mode)) Take(cell), ++fallen;
  }

  float Worth() const { return static_cast<float>(popped + fallen + cracked + 8 * goals + 4 * extraShots); }
};

class Player {
 public:
  Player(ModeGame mode, const Board& board, int seed) : mode_(mode), board_(board), dice_(seed) {
    board_.SetRows(std::min(board.Depth() + kSpareRows, kMaxMapRows));
    // A board for a round mode must contain a centre piece, or at() throws.
    if (IsRoundMode(mode)) centre_ = board.Where(IsCentrePiece).at(0);
    for (const Cell cell : board.Where([](BallColor kind) { return kind == random; }))
      board_.Put(cell, DrawColor());
  }

  Rehearsal Play() {
    std::array hand{DrawColor(), DrawColor()};
    for (; turn_ < kMostShots && !Won(); ++turn_) {
      const auto colors = ColorsInPlay();
      for (BallColor& color : hand) {
        // Replaces a ball whose colour has left the board. The ball just fired was set to kEmpty,
        // which is not among the colours in play, so this also refills its place.
        if (std::ranges::count(colors, color) == 0) color = dice_.Pick(colors);
      }
      hand[ShootBest(hand)] = kEmpty;
    }
    // Extra shots are deducted, but to no less than half the turns: 30 turns with 20 extra shots
    // count as 15. A lost run counts as kMostShots, which sorts it to the end.
    return {Won(), Won() ? std::max(turn_ - extraShots_, turn_ / 2) : kMostShots,
            score_ + (IsRoundMode(mode_) ? kGoalScore : 0)};
  }

 private:
  bool Won() const {
    if (IsRoundMode(mode_)) return board_.BallsAround(centre_) == 0;
    if (mode_ == ModeGame::Vertical) return goals_ >= kVerticalGoal;
    if (mode_ == ModeGame::ClearAll) return board_.Balls().size() == board_.Where(IsObstacle).size();
    return board_.Where(IsGoalKind).empty();
  }

  std::vector<BallColor> ColorsInPlay() const {
    std::vector<BallColor> colors;
    for (const Cell cell : board_.Balls()) {
      const BallColor color = ColorOf(board_[cell]);
      if (color != kEmpty && std::ranges::count(colors, color) == 0) colors.push_back(color);
    }
    // Keeps the list from being empty, so there is something to pick when no coloured ball is
    // left.
    return colors.empty() ? std::vector{red} : colors;
  }

  BallColor DrawColor() { return dice_.Pick(ColorsInPlay()); }

  /// A shot only climbs, and cannot squeeze through a gap of one cell.
  Cells OpenBelowWall() const {
    Cells open;
    // Marks the cells a ball can fly on through, with any ball serving as the mark. The rows must
    // be worked from the bottom up, because a cell is reached from the two below it.
    Board lanes(board_.Rows());
    for (int row = board_.Rows() - 1; row >= std::max(board_.Depth() - kVisibleRows, 0); --row) {
      for (int col = 0; col < hex::kColumns; ++col) {
        const Cell cell{row, col};
        const bool fed = row == board_.Rows() - 1 ||
                         lanes.HasBall(hex::Step(cell, hex::Direction::downLeft)) ||
                         lanes.HasBall(hex::Step(cell, hex::Direction::downRight));
        if (!fed || board_.HasBall(cell)) continue;
        open.push_back(cell);
        const auto isFree = [&](Cell side) { return board_.Contains(side) && !board_.HasBall(side); };
        // A cell closed in on both sides can be landed in, but is not marked, so nothing above is
        // reached through it.
        if (isFree({row, col - 1}) || isFree({row, col + 1})) lanes.Put(cell, red);
      }
    }
    return open;
  }

  /// A turning cluster shows the launcher another side each time.
  Cells OpenAroundCluster() {
    const float facing =
        mode_ == ModeGame::Chameleon ? dice_.Between(-1.f, 1.f) : dice_.Between(-3.14f, 3.14f);
    // Flooding from a corner finds the empty cells joined to the outside and so leaves out holes
    // enclosed by the cluster.
    Cells open = board_.Flood({{board_.Rows() - 1, 0}}, [](BallColor kind) { return kind == kEmpty; });
    std::erase_if(open, [&](Cell cell) {
      const float towards = (hex::X(cell) - hex::X(centre_)) * std::sin(facing) -
                            (hex::Y(cell) - hex::Y(centre_)) * std::cos(facing);
      return towards < 0 || board_.HasBall(cell);
    });
    return open;
  }

  Cells Landings() {
    Cells open = IsRoundMode(mode_) ? OpenAroundCluster() : OpenBelowWall();
    std::erase_if(open, [this](Cell cell) {
      return std::ranges::none_of(hex::Neighbours(cell), [this](Cell next) {
        return board_.HasBall(next) && !IsObstacle(board_[next]);
      });
    });
    return open;
  }

  Cells Match(Cell cell, BallColor color) const {
    // Pinned balls match by the colour they carry, and eaters do so on even turns alone.
    return board_.Flood({cell}, [=, eatersOpen = turn_ % 2 == 0](BallColor kind) {
      return kind == color || ((IsPinned(kind) || (eatersOpen && IsEatBall(kind))) && ColorOf(kind) == color);
    });
  }

  /// Empty when the ball would only stick.
  std::optional<Shot> Try(Cell cell, const Cells& match) const {
    const auto around = hex::Neighbours(cell);
    const bool touches =
        std::ranges::any_of(around, [this](Cell next) { return ReactsToTouch(board_[next]); });
    if (match.size() < 3 && !touches) return std::nullopt;
    Shot shot{mode_, board_};
    // A match of fewer than three pops nothing, yet the neighbours still react. Settling comes
    // last, because pops and touches can both cut balls loose. The fired ball is not put on this
    // copy, so it is used up.
    for (const Cell member : match.size() < 3 ? Cells{} : match) shot.Pop(member);
    for (const Cell next : around) shot.Touch(next);
    shot.Settle();
    return shot;
  }

  /// Returns which of the two balls it used.
  int ShootBest(const std::array<BallColor, 2>& hand) {
    struct Choice {
      float worth = -100;
      int ball = 0;
      Cell cell{-1, 0};
      std::optional<Shot> shot;
    } best;
    for (const Cell cell : Landings()) {
      for (int ball = 0; ball < (hand[0] == hand[1] ? 1 : 2); ++ball) {
        const Cells match = Match(cell, hand[ball]);
        auto shot = Try(cell, match);
        // A ball that would just stick is rated by its group less 2, so building a larger group
        // beats a lone ball. The fraction breaks ties.
        const float worth = (shot ? shot->Worth() : static_cast<float>(match.size()) - 2) + dice_.Fraction();
        if (worth > best.worth) best = {worth, ball, cell, std::move(shot)};
      }
    }
    if (best.shot) {
      Commit(*best.shot);
    } else {
      board_.Put(best.cell, hand[best.ball]);
      combo_ = 0;
    }
    RevealClouds();
    return best.ball;
  }

  void Commit(const Shot& shot) {
    board_ = shot.board;
    goals_ += shot.goals;
    extraShots_ += shot.extraShots;
    // The first two successes in a row count singly, the third triples the pop score, the fourth
    // multiplies it by four. A third success that pops 4 and drops 2 scores 4 * 50 * 3 + 2 * 100 =
    // 800, plus any goals.
    const int factor = ++combo_ >= kFirstCombo ? combo_ : 1;
    score_ += shot.popped * kPopScore * factor + shot.fallen * kFallScore + shot.goals * kGoalScore;
  }

  void RevealClouds() {
    for (const Cell cell : board_.Where([](BallColor kind) { return kind == cloud; })) {
      if (board_.BallsAround(cell) < 5) board_.Put(cell, DrawColor());
    }
  }

  ModeGame mode_;
  Board board_;
  engine::Generator dice_;
  Cell centre_;
  int turn_ = 0, goals_ = 0, extraShots_ = 0, combo_ = 0, score_ = 0;
};

// Rounds down to whole hundreds, but never below 100: 870 gives 800 and 40 gives 100.
int Hundreds(float score) { return std::max(static_cast<int>(score / 100), 1) * 100; }

}  // namespace

std::vector<Rehearsal> Rehearse(ModeGame mode, const Board& board, int tries) {
  std::vector<Rehearsal> results;
  // Seeds count up from 1, so the runs differ from one another while a repeated call uses the same
  // seeds.
  for (int seed = 1; seed <= tries; ++seed) results.push_back(Player(mode, board, seed).Play());
  std::ranges::stable_sort(results, {}, &Rehearsal::shots);
  return results;
}

Terms EstimateTerms(const std::vector<Rehearsal>& tries, float winRate) {
  // Real shots miss, and these never do.
  constexpr float kSlack = 1.2f;
  constexpr int kSpareShots = 3, kFewestShots = 12;
  // Needs at least one run, sorted by shots. Of 21 runs at a rate of 0.7 it takes index 14; if
  // that run needed 20 shots, the limit becomes 24 + 3 = 27.
  const Rehearsal& last = tries[std::lround(winRate * static_cast<float>(tries.size() - 1))];
  const int shots =
      std::max(static_cast<int>(static_cast<float>(last.shots) * kSlack) + kSpareShots, kFewestShots);

  std::vector<float> scores;
  for (const Rehearsal& run : tries)
    scores.push_back(static_cast<float>(run.score + std::max(shots - run.shots, 0) * kBonusBallScore));
  std::ranges::sort(scores);
  const float typical = scores[scores.size() / 2];
  const int first = Hundreds(static_cast<float>(std::ranges::min(tries, {}, &Rehearsal::score).score) / 4);
  // The marks must rise, so each lies at least 100 above the one before. A lowest score of 4000
  // and a typical one of 10500 give 1000, 6300 and 9400.
  const int second = std::max(Hundreds(typical * 0.6f), first + 100);
  return {shots, {first, second, std::max(Hundreds(typical * 0.9f), second + 100)}};
}

}  // namespace glimtor::levels
