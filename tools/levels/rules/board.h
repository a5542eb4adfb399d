#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "game/field/level_file.h"

namespace glimtor::levels {

using hex::Cell;
using Cells = std::vector<Cell>;

inline constexpr BallColor kEmpty{};

/// Where the scene expects a centre piece. Only a windmill stands anywhere else.
inline constexpr Cell kCentreCell{6, 5};

/// How far from its centre piece a cluster's balls may start, in world units.
constexpr float ClusterRadius(ModeGame mode) { return mode == ModeGame::Chameleon ? 2.01f : 2.5f; }

/// No shot removes these; they only fall, or go with a line.
constexpr bool IsObstacle(BallColor kind) { return IsMushroom(kind) || kind == BallColor::black_hole; }

/// Keys and webbed balls hold up whatever touches them, in every mode.
constexpr bool IsPinned(BallColor kind) { return IsKey(kind) || IsFixedBall(kind); }

/// The shots that setting a ball off gives, or takes if negative.
int ShotsGivenBy(BallColor kind);
/// The plain colour of a ball that has one, else `kEmpty`.
BallColor ColorOf(BallColor kind);
/// The kind from `first` on that has the colour, such as the red one of the keys.
BallColor Coloured(BallColor first, BallColor color);
hex::Direction DirectionOf(BallColor lineBall);

/// A level's map. Cells outside it read as empty and ignore what is put there.
class Board {
 public:
  explicit Board(int rows = 0) : cells_(rows * hex::kColumns) {}
  explicit Board(const LevelFile& level);

  int Rows() const { return static_cast<int>(cells_.size()) / hex::kColumns; }
  void SetRows(int rows) { cells_.resize(rows * hex::kColumns); }
  /// The rows down to the lowest ball.
  int Depth() const;
  bool Contains(Cell cell) const { return hex::IsInside(cell, Rows()); }
  bool HasBall(Cell cell) const { return (*this)[cell] != kEmpty; }
  BallColor operator[](Cell cell) const { return Contains(cell) ? cells_[hex::IndexOf(cell)] : kEmpty; }
  void Put(Cell cell, BallColor kind) {
    if (Contains(cell)) cells_[hex::IndexOf(cell)] = kind;
  }

  /// The cells whose kind passes the test, row after row.
  template <class Test>
  Cells Where(Test test) const {
    Cells found;
    for (int index = 0; index < std::ssize(cells_); ++index) {
      if (test(cells_[index])) found.push_back(hex::CellAt(index));
    }
    return found;
  }
  Cells Balls() const {
    return Where([](BallColor kind) { return kind != kEmpty; });
  }
  int BallsAround(Cell cell) const;

  /// `seeds` and every cell that a path of cells passing the test leads to.
  template <class Test>
  Cells Flood(Cells seeds, Test passes) const {
    std::bitset<hex::kColumns * kMaxMapRows> seen;
    for (const Cell seed : seeds) seen.set(hex::IndexOf(seed));
    for (std::size_t i = 0; i < seeds.size(); ++i) {
      for (const Cell next : hex::Neighbours(seeds[i])) {
        if (!Contains(next) || seen[hex::IndexOf(next)] || !passes(cells_[hex::IndexOf(next)])) continue;
        seen.set(hex::IndexOf(next));
        seeds.push_back(next);
      }
    }
    return seeds;
  }
  /// The connected balls of the same kind.
  Cells Group(Cell cell) const;
  /// The balls that hang from nothing.
  Cells Loose(ModeGame mode) const;

  /// Equal for two boards that differ only in which colour is which.
  std::string Fingerprint() const;

 private:
  std::vector<BallColor> cells_;
};

}  // namespace glimtor::levels
