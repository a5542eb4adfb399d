#pragma once

// The frame of a map's canvas: the top bar, and the buttons down its sides.

#include "game/common/common.h"

namespace glimtor {

/// The bar with "Lifes", "LifesUnlimited", "Gems" and the gear, and the two empty columns.
void AddMapFrame(Node canvas);

enum class Side { kLeft, kRight };

/// Keeps `button`, a child of the canvas of about a `kit::SideButton`'s size, in that side's column. The
/// shown ones close ranks from the top, the lowest `rank` first.
void PutInColumn(Node button, Side side, int rank);

}  // namespace glimtor
