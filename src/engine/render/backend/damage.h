#pragma once

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/backend/covers.h"
#include "engine/render/backend/ink.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Finds the parts of the screen in which a frame differs from the one before. Its items are matched, in
/// order, with those of the frame before by a digest of each; only the tiles that an item without a match
/// reaches, where it stood in its own frame, can differ. So a frame costs in proportion to what moved, not
/// to all that it shows. Most of most frames stands still, and need not be drawn again.
///
/// It also plans how little of a changed tile need be drawn. A tile's pixels as they stood before the first
/// thing in it that was not in the frame before are kept, with a digest of what made them; a later frame in
/// which the tile begins with the same things takes those pixels and draws only what follows. So a sprite
/// that sways over a landscape under a veil costs the sprite and the veil, not the landscape.
class Damage {
 public:
  static constexpr int kTileSide = 16;
  /// How far from the origin a corner may lie, in pixels, for the edges from it to be found, in floats,
  /// within a pixel of where they are drawn; an item with a corner farther off may reach all of its clip.
  static constexpr float kFarthest = 1 << 16;
  /// Whether a corner lies within `kFarthest` across and down; one that is not a number does not.
  static bool Near(Vec2 corner) { return std::abs(corner.x) <= kFarthest && std::abs(corner.y) <= kFarthest; }
  /// Pixels of a row; `right` lies just outside.
  struct Run {
    int left;
    int right;
  };
  /// A quad or a triangle: what the backend draws at once. `first` is its place among the vertices.
  struct Item {
    const DrawList::Batch* batch;
    int first;
    int corners;
    /// Where a quad can leave a mark.
    Ink ink;
  };
  /// How a changed tile is drawn.
  struct Plan {
    static constexpr int kNever = INT_MAX;
    /// The items from this place on are drawn; those before are in the kept pixels. 0: none are kept.
    /// `kNever`: the kept pixels are the tile.
    int from = 0;
    /// The tile is kept before the item of this place is drawn, and until then it is drawn thoroughly,
    /// as what later covers hide is part of it. `kNever`: not kept.
    int keepAt = kNever;
  };

  /// Matches `items`, the list's in order, with those of the frame before, and gives for each the place
  /// among them of the one that it matches, or -1. Their ink is not needed yet: an item that matches has
  /// what the one it matches had.
  std::span<const int> Match(const DrawList& list, std::span<const Item> items);
  /// After `Match`, with the same items and their ink. The first list, and one of another size, differs
  /// everywhere. What `covers` hide cannot make a difference. Without `keeping` nothing is taken from kept
  /// pixels.
  void Compare(const DrawList& list, std::span<const Item> items, const Covers& covers, bool keeping);
  std::span<const Run> InRow(int y) const { return runs_[y / kTileSide]; }
  /// Whether any run reaches into `rect`.
  bool Meets(const PixelRect& rect) const;
  /// The same pixels as the runs, as few rectangles: a run's tiles join those below them of the same width.
  std::vector<PixelRect> Rects() const;

  int Columns() const { return columns_; }
  int Rows() const { return static_cast<int>(runs_.size()); }
  bool Changed(int tile) const { return changed_[tile]; }
  /// For a changed tile.
  const Plan& PlanOf(int tile) const { return plans_[tile]; }
  /// Whether a changed tile need not start from anything, as a cover that its plan draws hides all of it
  /// before it is kept. The kept pixels hold all that comes before then, hidden or not.
  bool Covered(int tile) const {
    const int cover = hiddenBefore_[tile];
    return cover >= plans_[tile].from && cover < plans_[tile].keepAt;
  }

 private:
  /// What a tile's kept pixels hold: the digest of the first `items` that it met.
  struct Kept {
    std::uint64_t digest = 0;
    int items = 0;
  };
  /// A tile's digest as its items are met.
  struct Chain {
    std::uint64_t digest = 0;
    int items = 0;
    bool metNew = false;
    /// Whether later items are no longer followed: the chain then stops short of the tile's items.
    bool done = false;
    /// What the tile holds before its first new item, if it is kept there.
    Kept keep;
  };

  /// Where an item can leave a mark, and its digest.
  struct Footprint {
    std::uint64_t digest = 0;
    std::array<Vec2, 4> outline{};
    int corners = 0;
    PixelRect clip;
    /// The first and last columns and rows of the tiles that its outline reaches.
    int left = 0, top = 0, right = -1, bottom = -1;
    int order = 0;
    bool marks = false;
    /// Whether every corner lies within `kFarthest`, where its edges are found here as they are drawn.
    bool near = true;
    /// An upright rectangle, which reaches the whole width of its bounds in each row.
    bool upright = false;
  };

  /// Where an item that has no match can leave a mark.
  static void Shape(const DrawList& list, const Item& item, Footprint& footprint);
  /// Calls `row(y, first, last)` for each row of tiles that the item reaches and that is `wanted(y)`, with
  /// the columns it reaches there, a pixel to spare.
  void EachRow(const Footprint& item, auto row, auto wanted) const;
  /// Calls `tile(index)` for each tile in which the item is not hidden under a later cover.
  void EachTile(const Footprint& item, const std::vector<int>& hiddenBefore, auto tile) const;
  void FindHidden(const Covers& covers);
  /// Calls `tile(index)` for each changed tile, row by row, once `FindRuns` has found them.
  void EachChanged(auto tile) const;
  /// Whether any tile of the item's bounds has changed.
  bool MeetsChanged(const Footprint& item) const;
  /// Which items of this frame and of the one before have a match in the other, in order.
  void MatchDigests();
  void Follow(const Footprint& item, bool isNew);
  void PlanTiles();
  void FindRuns();

  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  bool drawn_ = false;
  Tint background_;
  std::vector<Chain> chains_;
  std::vector<std::uint8_t> changed_;
  /// The changed tiles' columns, row by row; a row's begin where `changedStarts_` says.
  std::vector<int> changedColumns_;
  std::vector<int> changedStarts_;
  /// For each corner of the tiles, how many changed tiles lie above it and to its left: a row and a column
  /// more than there are tiles.
  std::vector<int> changedBefore_;
  /// How many changed tiles, and how many in each row of tiles, have plans that are not yet settled.
  int open_ = 0;
  std::vector<int> openInRow_;
  std::vector<Plan> plans_;
  std::vector<Kept> kept_;
  /// For each tile, the place in the list of the last cover over all of it, or -1: what comes before is
  /// hidden.
  std::vector<int> hiddenBefore_;
  std::vector<int> earlierHiddenBefore_;
  std::vector<Footprint> items_;
  std::vector<Footprint> earlierItems_;
  std::vector<std::uint8_t> matched_;
  /// For each item, the place of the earlier one that it matches, or -1.
  std::vector<int> earlierOf_;
  std::vector<std::uint8_t> earlierMatched_;
  /// For matching: a table of the earlier digests, open addressed, each slot the first earlier item not yet
  /// passed with that digest, and for each earlier item the next with the same digest.
  std::vector<int> slots_;
  std::vector<int> sameNext_;
  std::vector<std::vector<Run>> runs_;
};

}  // namespace engine
