#include "game/field/grid.h"

#include "game/field/ball.h"
#include "game/field/special_kinds.h"

namespace glimtor {
namespace {

constexpr int kCentrePieceOrder = 100;

/// Lower rows are drawn in front. Those far below the screen all share the foremost place.
int OrderAtHeight(float y) { return static_cast<int>(100 / std::max(y + 10, 1.f)); }

}  // namespace

void Grid::SetBusy(Node held) {
  busy = held;
  const Ref<ball> taken = held ? held->Find<ball>() : nullptr;
  if (!taken || taken->NotSorting) return;
  taken->mesh = Self();
  held->SetSortingOrder(IsCentreTag(held->Tag()) ? kCentrePieceOrder : OrderAtHeight(Self()->Position().y));
}

}  // namespace glimtor
