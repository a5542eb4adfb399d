#pragma once

namespace glimtor {

/// The knock that reveals the test panel: each side up to its first count, then each up to its last, then
/// one tap more. Surplus taps spoil nothing.
class TapSequence {
 public:
  struct Side {
    int first = 0;
    int last = 0;
    int count = 0;

    bool IsChecked() const { return count >= first; }
  };

  /// True when this tap completes the sequence, or it was complete already.
  bool Tap(Side& side) {
    const int limit = left.IsChecked() && right.IsChecked() ? side.last : side.first;
    if (side.count >= limit) return left.count == left.last && right.count == right.last;
    ++side.count;
    return false;
  }

  Side left, right;
};

}  // namespace glimtor
