/*
 * Scores one possible shot by playing it through on a copy of which cells are filled. `Foresee`
 * builds a `Rehearsal` for a single use: `Gain` removes a match, touches the balls around the
 * landing cell, then either drops what hangs loose or, when the shot stays, prices its resting
 * place. These steps share `present_`, `gain_` and `shotStays_`; the `Sight` itself is not
 * changed.
 */
#include "drive/bot/foresight.h"

#include "game/field/special_kinds.h"

namespace glimtor::bot {
namespace {

using hex::Cell;

// Counts the shot itself, so two linked balls of its colour in the field are enough.
constexpr std::size_t kSmallestMatch = 3;
constexpr int kHoneyRows = 5;
constexpr float kWorthOfAShot = 2.5f;
/// Shares of a ball's worth: for making a pair with it, wearing it down, and covering it up.
constexpr float kPairing = 0.45f;
constexpr float kWearing = 0.5f;
constexpr float kCovering = 0.06f;

/// One shot, played through on a copy of what the bot sees.
class Rehearsal {
 public:
  Rehearsal(const Sight& sight, Cell landing)
      : sight_(sight), landing_(landing), present_(sight.spots.size()) {
    for (std::size_t i = 0; i < present_.size(); ++i) present_[i] = sight.spots[i].filled;
  }

  float Gain(BallColor color) {
    const std::vector<Cell> group =
        Spread({landing_}, [color](const Spot& spot) { return spot.color == color; });
    if (group.size() >= kSmallestMatch) {
      for (const Cell cell : group) Remove(cell);
      shotStays_ = false;
    }
    // The match is removed before this, so `IsPresent` passes over its balls, and over those that
    // an earlier neighbour's effect took away.
    for (const Cell cell : hex::Neighbours(landing_)) {
      if (IsPresent(cell)) Touch(cell);
    }
    if (shotStays_) return gain_ + Settle(group);
    DropLoose();
    return gain_;
  }

 private:
  bool IsPresent(Cell cell) const { return sight_.Has(cell) && present_[hex::IndexOf(cell)]; }

  /// The seeds, and all that is linked to them through balls that `joins`.
  template <class Joins>
  std::vector<Cell> Spread(std::vector<Cell> cells, Joins joins) const {
    std::vector<char> reached(present_.size());
    for (const Cell cell : cells) reached[hex::IndexOf(cell)] = true;
    // `cells` is both the result and the queue, and is walked by index because `push_back` may
    // move its elements. Nearer balls come first, so `Settle` finds the shot's partner at
    // `group[1]`.
    for (std::size_t i = 0; i < cells.size(); ++i) {
      for (const Cell next : hex::Neighbours(cells[i])) {
        if (!IsPresent(next) || reached[hex::IndexOf(next)] || !joins(sight_.At(next))) continue;
        reached[hex::IndexOf(next)] = true;
        cells.push_back(next);
      }
    }
    return cells;
  }

  void Remove(Cell cell) {
    // Clearing the flag below makes a second removal do nothing, so a ball's worth is gained once
    // however many effects reach it.
    if (!IsPresent(cell) || IsCentrePiece(sight_.At(cell).kind) || sight_.At(cell).unseen) return;
    present_[hex::IndexOf(cell)] = false;
    gain_ += sight_.At(cell).worth;
  }

  void Touch(Cell cell) {
    const BallColor kind = sight_.At(cell).kind;
    if (kind == BallColor::wood || kind == BallColor::cloud) {
      gain_ += kWearing * sight_.At(cell).worth;
      // Wood uses up the shot, while a cloud leaves the flag as other neighbours have set it.
      shotStays_ &= kind == BallColor::cloud;
    } else if (kind == BallColor::ice || kind == BallColor::wood2) {
      Remove(cell);
      shotStays_ = false;
    } else if (SetOff(cell)) {
      shotStays_ = false;
    }
  }

  /// False for a ball without an effect.
  bool SetOff(Cell cell) {
    const BallColor kind = sight_.At(cell).kind;
    // Relies on the order of `BallColor`: each kind up to `random` counts as having no effect.
    if (kind <= BallColor::random) return false;
    std::vector<Cell> reached;
    const auto reachAll = [&](auto isReached) {
      for (int i = 0; i < std::ssize(present_); ++i) {
        if (present_[i] && isReached(hex::CellAt(i))) reached.push_back(hex::CellAt(i));
      }
    };
    if (const ShotsKind* shots = ShotsKindOf(NameOf(kind))) {
      gain_ += kWorthOfAShot * static_cast<float>(shots->shots);
    } else if (const LineKind* line = LineKindOf(NameOf(kind))) {
      for (Cell next = cell; sight_.Has(next); next = hex::Step(next, line->direction))
        reached.push_back(next);
    } else if (const BombKind* bomb = BombKindOf(NameOf(kind))) {
      reachAll([&](Cell other) { return hex::Distance(cell, other) <= bomb->radius; });
    } else if (kind == BallColor::light) {
      reachAll([&](Cell other) { return other.row == cell.row; });
    } else if (kind == BallColor::ivy) {
      // Rows count downwards, so these are the rows above: from row 7, rows 2 to 6.
      reachAll([&](Cell other) {
        return other.col == cell.col && other.row < cell.row && other.row >= cell.row - kHoneyRows;
      });
    } else {
      return false;
    }
    // Must come before the loop: two bombs in each other's reach would otherwise set each other
    // off without end.
    Remove(cell);
    for (const Cell other : reached) {
      // `SetOff` removes a ball that has an effect, which leaves the others to `Remove`.
      if (IsPresent(other) && !SetOff(other)) Remove(other);
    }
    return true;
  }

  bool IsAnchor(Cell cell) const {
    const Spot& spot = sight_.At(cell);
    return spot.unseen || IsCentrePiece(spot.kind) || IsKey(spot.kind) || IsFixedBall(spot.kind) ||
           (cell.row == 0 && !IsRoundMode(sight_.mode));
  }

  void DropLoose() {
    std::vector<Cell> anchors;
    for (int i = 0; i < std::ssize(present_); ++i) {
      if (present_[i] && IsAnchor(hex::CellAt(i))) anchors.push_back(hex::CellAt(i));
    }
    std::vector<char> loose = present_;
    // What the anchors reach is held up; the rest falls, and gains its worth without setting off
    // effects.
    for (const Cell cell : Spread(anchors, [](const Spot&) { return true; }))
      loose[hex::IndexOf(cell)] = false;
    for (int i = 0; i < std::ssize(loose); ++i) {
      if (loose[i]) Remove(hex::CellAt(i));
    }
  }

  /// A ball that stays is good beside its own colour, and in the way of all else that it touches.
  float Settle(const std::vector<Cell>& group) const {
    // The cap is 5, so a partner worth 1 adds 0.45 and a goal worth 12 adds 2.25, not 5.4.
    float value = group.size() > 1 ? kPairing * std::min(sight_.At(group[1]).worth, kWorthOfAShot * 2) : 0;
    for (const Cell cell : hex::Neighbours(landing_)) {
      // `group.back()` is the partner, or the landing cell when there is none, and then each
      // present neighbour counts against the shot.
      if (IsPresent(cell) && cell != group.back()) value -= kCovering * sight_.At(cell).worth;
    }
    return value;
  }

  const Sight& sight_;
  Cell landing_;
  std::vector<char> present_;
  float gain_ = 0;
  bool shotStays_ = true;
};

}  // namespace

float Foresee(const Sight& sight, Cell landing, BallColor color) {
  return sight.Has(landing) ? Rehearsal(sight, landing).Gain(color) : 0;
}

}  // namespace glimtor::bot
