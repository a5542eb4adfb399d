/*
 * Answers questions about the kinds of balls and about a level's map as a hexagonal grid. The
 * cells lie row after row in one vector, and Group and Loose both rest on Flood, which grows a
 * list of seeds through neighbours that pass a test.
 */
#include "levels/rules/board.h"

#include <algorithm>

namespace glimtor::levels {

using enum BallColor;

int ShotsGivenBy(BallColor kind) {
  switch (kind) {
    case ball_nimal:
      return 3;
    case extra2Ball:
      return 2;
    case detract1Ball:
      return -1;
    case detract2Ball:
      return -2;
    case detract3Ball:
      return -3;
    default:
      return 0;
  }
}

// The table is built at compile time from the names, so a new kind gets its colour from the tag in
// its name.
BallColor ColorOf(BallColor kind) {
  static constexpr auto kColors = [] {
    std::array<BallColor, kBallColorNames.size()> colors;
    for (std::size_t code = 0; code < colors.size(); ++code)
      colors[code] = ColorInTag(kBallColorNames[code]).value_or(kEmpty);
    return colors;
  }();
  return IsKnown(kind) ? kColors[static_cast<std::size_t>(kind)] : kEmpty;
}

// Walks the codes upwards from `first`, and gives `first` back when no later kind has the colour.
BallColor Coloured(BallColor first, BallColor color) {
  for (BallColor kind = first; IsKnown(kind); kind = static_cast<BallColor>(static_cast<int>(kind) + 1)) {
    if (ColorOf(kind) == color) return kind;
  }
  return first;
}

hex::Direction DirectionOf(BallColor lineBall) {
  switch (lineBall) {
    case ulline:
      return hex::Direction::upLeft;
    case urline:
      return hex::Direction::upRight;
    case lline:
      return hex::Direction::left;
    case dlline:
      return hex::Direction::downLeft;
    case drline:
      return hex::Direction::downRight;
    default:
      return hex::Direction::right;
  }
}

Board::Board(const LevelFile& level) : Board(std::min(static_cast<int>(level.mapRows.size()), kMaxMapRows)) {
  for (std::size_t i = 0; i < cells_.size(); ++i) cells_[i] = static_cast<BallColor>(level.map[i]);
}

int Board::Depth() const {
  int end = static_cast<int>(cells_.size());
  while (end > 0 && cells_[end - 1] == kEmpty) --end;
  // Rounds up to whole rows: a single ball in the first cell gives 1, and an empty board gives 0.
  return (end + hex::kColumns - 1) / hex::kColumns;
}

int Board::BallsAround(Cell cell) const {
  return static_cast<int>(
      std::ranges::count_if(hex::Neighbours(cell), [this](Cell next) { return HasBall(next); }));
}

Cells Board::Group(Cell cell) const {
  return Flood({cell}, [own = (*this)[cell]](BallColor kind) { return kind == own; });
}

// Floods from whatever holds by itself, takes those balls off a copy, and returns the rest. In a
// round mode the top row holds nothing.
Cells Board::Loose(ModeGame mode) const {
  const bool round = IsRoundMode(mode);
  Cells anchors =
      Where([=](BallColor kind) { return IsPinned(kind) || (round && kind == CentrePieceOf(mode)); });
  for (int col = 0; col < hex::kColumns && !round; ++col) {
    if (HasBall({0, col})) anchors.push_back({0, col});
  }
  Board rest = *this;
  for (const Cell held : Flood(anchors, [](BallColor kind) { return kind != kEmpty; }))
    rest.Put(held, kEmpty);
  return rest.Balls();
}

// Colours are lettered in the order they are met, so red, red, blue and blue, blue, red both read
// "uuv".
std::string Board::Fingerprint() const {
  std::string print;
  std::vector<BallColor> met;
  for (int index = 0; index < Depth() * hex::kColumns; ++index) {
    const BallColor kind = cells_[index], color = ColorOf(kind);
    if (color == kEmpty) {
      print += static_cast<char>(kind);
      continue;
    }
    if (std::ranges::count(met, color) == 0) met.push_back(color);
    // One letter of the name keeps a special ball apart from a plain one of the same colour.
    print += NameOf(kind).substr(0, IsPlainColor(kind) ? 0 : 1);
    print += static_cast<char>('u' + (std::ranges::find(met, color) - met.begin()));
  }
  return print;
}

}  // namespace glimtor::levels
