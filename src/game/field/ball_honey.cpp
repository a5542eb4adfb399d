// The ivy ball's honey, which rises through the five cells above it.

#include "engine/animation/animator.h"
#include "game/common/tags.h"
#include "game/field/ball.h"
#include "game/field/creator_ball.h"
#include "game/field/grid.h"
#include "game/field/node_list.h"
#include "game/field/special_kinds.h"
#include "game/level/mainscript.h"

namespace glimtor {
namespace {

constexpr int kColumnCells = 5;
constexpr float kPourDelay = 0.15f;
constexpr float kCellSeconds = 0.22f;

/// Empty for a cell, and for a ball that something else has taken meanwhile.
Ref<ball> CoveredBall(Node entry) {
  // An entry is either a cell, which has nothing to pop, or the ball that `findGrid` found in one.
  if (!entry || entry->Tag() == tag::kMesh) return nullptr;
  const Ref<ball> covered = entry->Get<ball>();
  ball::CheckAndSetSpecial(entry);
  return covered->falling || covered->exploding ? nullptr : covered;
}

}  // namespace

Task ball::ivyFindBall() {
  // A ball that is reached twice pours its honey only once.
  if (!BeginEffect()) co_return;
  ivyActive = true;
  co_await Seconds{kEffectDelay};
  co_await LeafEffect();
  ivylist.clear();
  ivyActive = false;
  EndEffect();
}

void ball::findGrid() {
  const hex::Cell own = Cell();
  // Goes upwards, nearest cell first, and stops at row 0: from row 7 it takes rows 6 to 2, from
  // row 3 only 2, 1 and 0.
  for (int row = own.row - 1; row >= std::max(own.row - kColumnCells, 0); --row) {
    const Node square = creatorBall::Instance->FindSquare({row, own.col});
    if (!square) continue;
    const Node held = square->Get<Grid>()->Busy();
    const bool flowsOver =
        !held || IsCentreTag(held->Tag()) || findInArray(mainscript::Instance->toBeDestroyedList, held);
    // Empty cells, centre pieces and balls already due to be destroyed are listed as the cell
    // itself. They pop nothing, but still take their share of the honey's time.
    ivylist.push_back(flowsOver ? square : held);
  }
}

void ball::Pour() {
  // Hidden rather than removed, because this ball's task still has to follow the honey upwards.
  Self()->SetOpacity(0);
  const Placement spot{.position = RestPosition(), .parent = creatorBall::Instance->boxes};
  const Node honey = Instantiate("Prefabs/HoneyBall", spot);
  honey->FindInChildren<Animator>()->SetTrigger(hex::IsShifted(Cell().row - 1) ? "honeyRight" : "honeyLeft");
}

Task ball::LeafEffect() {
  co_await Seconds{kEffectDelay};
  findGrid();
  // Happens when no cell lies above, as for a ball in row 0; it then just bursts.
  if (ivylist.empty()) {
    Burst();
    co_return;
  }
  Pour();
  co_await Seconds{kPourDelay};

  mainscript& level = *mainscript::Instance;
  for (const Node entry : ivylist) {
    const Ref<ball> covered = CoveredBall(entry);
    // Ordinary balls are listed before the honey moves, and `AddOnce` keeps one that is already
    // there from being entered twice.
    if (covered && !covered->specialObject && !covered->isTarget) AddOnce(level.destroyedBallList, entry);
  }
  level.WatchPoppedBalls();

  std::vector<Node> specials;
  for (const Node entry : ivylist) {
    // One step per entry keeps the pops level with the rising honey: five entries take 5 × 0.22 =
    // 1.1 seconds.
    co_await Seconds{kCellSeconds};
    // Looked up again after each wait, since a ball may have begun to fall or explode in the
    // meantime.
    const Ref<ball> covered = CoveredBall(entry);
    if (!covered) continue;
    if (!covered->specialObject) {
      covered->DestroyIvyList();
    } else if (covered->isTarget && CountsGoalItems(LevelData::mode)) {
      covered->Run(covered->FlyToTarget());
    } else {
      // Special balls are only gathered here; their effects start together once the honey has
      // passed the last entry.
      specials.push_back(entry);
    }
  }
  level.Run(level.SpecialBallDestroy(level.ClaimSpecials(specials)));
}

// Pops just this ball, one that the honey covers, as a list of one. `LeafEffect` calls it on each
// covered ball in turn, so the bounce counter starts again from 0 every time.
void ball::DestroyIvyList() {
  mainscript& level = *mainscript::Instance;
  level.bounceCounter = 0;
  level.Run(level.NormalBallDestroyCor({Self()}));
}

}  // namespace glimtor
