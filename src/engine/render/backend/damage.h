#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// Finds the parts of the screen in which a frame differs from the one before, by a digest of the
/// triangles that touch each small tile. Most of most frames stands still, and need not be drawn again.
class Damage {
 public:
  /// Pixels of a row; `right` lies just outside.
  struct Run {
    int left;
    int right;
  };

  /// The first list, and one of another size, differs everywhere.
  void Compare(const DrawList& list);
  std::span<const Run> InRow(int y) const { return runs_[y / kTileSide]; }
  /// Whether any run reaches into `rect`.
  bool Meets(const PixelRect& rect) const;
  /// The same pixels as the runs, as few rectangles: a run's tiles join those below them of the same width.
  std::vector<PixelRect> Rects() const;

 private:
  static constexpr int kTileSide = 16;

  void Mark(const DrawList::Batch& batch, std::span<const Vertex> vertices);
  void FindRuns();

  int width_ = 0;
  int height_ = 0;
  int columns_ = 0;
  std::vector<std::uint64_t> tiles_;
  std::vector<std::uint64_t> earlierTiles_;
  /// Keeps the last frame's textures alive, so that no other is taken for one of them by its address.
  std::vector<DrawList::Batch> earlierBatches_;
  std::vector<std::vector<Run>> runs_;
};

}  // namespace engine
