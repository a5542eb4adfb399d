/*
 * Scatters special balls over a level whose pattern is already drawn. PlaceSpecials shuffles the
 * table of sorts and runs some of them, each of which goes through Place, for one ball and its
 * twins, or through Coat, for whole patches. They share one canvas, so each scores the board as
 * the earlier ones left it and draws from the same dice.
 */
#include "levels/design/dressing.h"
#include "levels/design/placing.h"

namespace glimtor::levels {
namespace {

using enum BallColor;

bool IsSpecial(BallColor kind) { return kind != kEmpty && !IsPlainColor(kind); }

BallColor Mirrored(BallColor kind) {
  constexpr std::pair<BallColor, BallColor> kPairs[] = {
      {ulline, urline}, {lline, rline}, {dlline, drline}, {mushroomObstacleLeft, mushroomObstacleRight}};
  for (const auto& [left, right] : kPairs) {
    if (kind == left) return right;
    if (kind == right) return left;
  }
  return kind;
}

bool InGiantRing(const Canvas& c, Cell cell) { return StepsTo(c.board, cell, IsGiantBall, 2) < 2; }

/// Puts `kind` on the best cell and its twins, clear of other specials. In a wall it aims for the
/// given share of the way down.
template <class Worth>
void Place(Canvas& c, BallColor kind, float depth, Worth worth) {
  const float row = depth * static_cast<float>(c.board.Depth() - 1);
  // The distance from the wanted row comes off the worth, one point a row. With depth 0.5 and 21
  // rows the aim is row 10, so a cell in row 14 loses 4 points.
  const auto cell = BestCell(c, [&](Cell at) {
    if (StepsTo(c.board, at, IsSpecial, 2) < 2) return kUnfit;
    return static_cast<float>(worth(at)) -
           (IsRoundMode(c.mode) ? 0 : std::abs(static_cast<float>(at.row) - row));
  });
  if (!cell) return;
  // Twins get the mirrored kind, so a urline on one cell is matched by a ulline on its twin.
  for (const Cell twin : c.Twins(*cell)) c.board.Put(twin, twin == *cell ? kind : Mirrored(kind));
}

int BallsAlong(const Board& board, Cell from, hex::Direction direction) {
  int balls = 0;
  for (Cell cell = hex::Step(from, direction); board.Contains(cell); cell = hex::Step(cell, direction))
    balls += board.HasBall(cell);
  return balls;
}

/// Low enough to be met early, and never so high that it wins the level at a stroke.
float LowerHalf(Canvas& c) { return c.dice.Between(0.5f, 0.85f); }

void Rocket(Canvas& c) {
  Place(c, light, LowerHalf(c), [&](Cell at) {
    return BallsAlong(c.board, at, hex::Direction::left) + BallsAlong(c.board, at, hex::Direction::right) +
           (Aside(at) == 0 ? 2 : 0);
  });
}

void Lines(Canvas& c) {
  const BallColor kind = c.dice.Pick(std::array{urline, urline, ulline, rline, drline});
  Place(c, kind, kind == drline ? 0.4f : LowerHalf(c), [&](Cell at) {
    const int balls = BallsAlong(c.board, at, DirectionOf(kind));
    return Aside(at) == 0 || balls < 3 ? kUnfit : static_cast<float>(std::min(balls, 8));
  });
}

void Bombs(Canvas& c) {
  Place(c, Bomb, LowerHalf(c), [&](Cell at) {
    const bool crowded = Aside(at) != 0 && Aside(at) > -6;
    return crowded ? kUnfit : static_cast<float>(c.board.BallsAround(at));
  });
}

void Honey(Canvas& c) {
  Place(c, ivy, LowerHalf(c), [&](Cell at) {
    // Looks at the five cells above in the same column. Five covered with 6 balls around scores 4,
    // but four covered with 2 around scores 6, so an open spot below a pile wins.
    int covered = 0;
    for (int up = 1; up <= 5; ++up) covered += c.board.HasBall({at.row - up, at.col});
    return covered < 4 ? kUnfit : static_cast<float>(2 * covered - c.board.BallsAround(at));
  });
}

/// Off the main road, so that fetching them is a choice.
void ExtraShots(Canvas& c) {
  Place(c, c.dice.Chance(0.4f) ? ball_nimal : extra2Ball, c.dice.Between(0.3f, 0.6f), [&](Cell at) {
    // The division goes in steps of three: Aside -9, -10 and -11 all give 3, which leaves the row
    // to decide among them.
    return IsRoundMode(c.mode) ? -std::abs(hex::Steps(at, c.centre) - 2) : -Aside(at) / 3;
  });
}

/// Near a goal, where they ask for aim, but never touching one.
void Detractors(Canvas& c) {
  const bool round = IsRoundMode(c.mode);
  const BallColor kind =
      round ? detract1Ball : c.dice.Pick(std::array{detract1Ball, detract2Ball, detract3Ball});
  Place(c, kind, LowerHalf(c),
        [&](Cell at) { return round ? hex::Steps(at, c.centre) : -StepsTo(c.board, at, IsGoalKind, 4); });
}

/// Obstacles go on an edge, where shots pass and where they hold nothing up for ever.
void PlaceObstacle(Canvas& c, BallColor kind) {
  Place(c, kind, c.dice.Between(0.7f, 1.f), [&](Cell at) {
    const bool tilted = kind != Mirrored(kind);
    if (at.row < 3 || (tilted && Aside(at) == 0) || (IsRoundMode(c.mode) && hex::Steps(at, c.centre) < 3))
      return kUnfit;
    // Beyond -8 the score is a flat -6, the same as with six balls around, which makes those cells
    // a last resort.
    return static_cast<float>(Aside(at) < -8 ? -6 : -c.board.BallsAround(at));
  });
}

void BlackHoles(Canvas& c) { PlaceObstacle(c, black_hole); }

void Mushrooms(Canvas& c) {
  PlaceObstacle(c, c.dice.Pick(std::array{mushroomObstacleLeft, mushroomObstacleRight,
                                          mushroomObstacleHorizontal, mushroomObstacleVertical}));
}

/// Turns whole patches of the pattern into another material, which keeps the drawing. Patches next to
/// a goal come first.
void Coat(Canvas& c, BallColor material, int largest) {
  const int patches = IsRoundMode(c.mode) ? 1 : 1 + c.board.Depth() / 12;
  for (int patch = 0; patch < patches; ++patch) {
    // Spreads the aims from the bottom up: 24 rows get three patches, aimed at rows 20, 13 and 6.
    const int row = c.board.Depth() * (2 * (patches - patch)) / (2 * patches + 1);
    const auto cell = BestCell(c, [&](Cell at) {
      const Cells group = c.board.Group(at);
      const auto untouchable = [&](Cell member) { return member.row == 0 || InGiantRing(c, member); };
      const int size = static_cast<int>(group.size());
      if (size > (IsRoundMode(c.mode) ? 3 : largest) || std::ranges::any_of(group, untouchable))
        return kUnfit;
      return static_cast<float>(std::min(size, 3) - StepsTo(c.board, at, IsGoalKind, 3) -
                                (IsRoundMode(c.mode) ? 0 : std::abs(at.row - row)));
    });
    // The row only shifts the score and never makes a cell unfit, so the later patches would find
    // nothing either.
    if (!cell) return;
    for (const Cell member : c.board.Group(*cell)) {
      for (const Cell twin : c.Twins(member)) {
        // Skips a twin that an earlier member has already turned. An eating material takes its
        // colour from the ball it replaces, so that ball is read before Put.
        if (IsPlainColor(c.board[twin]))
          c.board.Put(twin, IsEatBall(material) ? Coloured(material, c.board[twin]) : material);
      }
    }
  }
}

void Ice(Canvas& c) { Coat(c, ice, 7); }
void Wood(Canvas& c) { Coat(c, c.dice.Chance(0.75f) ? wood : wood2, 5); }
void Clouds(Canvas& c) { Coat(c, cloud, 9); }
void Eaters(Canvas& c) { Coat(c, eatBallRed, 6); }

struct Sort {
  void (*place)(Canvas&);
  bool hinders;
  bool suitsClusters;
};

constexpr auto kSorts = std::to_array<Sort>({
    {Rocket, false, false},
    {Lines, false, false},
    {Bombs, false, false},
    {Honey, false, false},
    {ExtraShots, false, true},
    {Ice, false, true},
    {Clouds, false, true},
    {Wood, true, true},
    {Eaters, true, true},
    {Detractors, true, true},
    {BlackHoles, true, true},
    {Mushrooms, true, false},
});

}  // namespace

// Each sort runs at most once, so count is an upper bound. A sort that puts nothing for want of a
// fit cell still uses up one of the count.
void PlaceSpecials(Canvas& c, int count, bool harsh) {
  std::vector<Sort> sorts(kSorts.begin(), kSorts.end());
  Shuffle(sorts, c.dice);
  for (const Sort& sort : sorts) {
    if (count == 0) return;
    // The dice are rolled only when hinders and harsh disagree, so changing a flag in the table
    // also shifts every later draw.
    if ((IsRoundMode(c.mode) && !sort.suitsClusters) || (sort.hinders != harsh && c.dice.Chance(0.5f)))
      continue;
    sort.place(c);
    --count;
  }
}

}  // namespace glimtor::levels
