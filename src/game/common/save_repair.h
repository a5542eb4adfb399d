#pragma once

namespace glimtor {

/// At launch: brings stored counts that no play can have produced back into range, so that the rules need not
/// expect negative stocks or numbers that overflow when something is added.
void RepairSavedGame();

}  // namespace glimtor
