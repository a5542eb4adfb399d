#include "engine/render/backend/damage.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace engine {
namespace {

std::uint64_t Mixed(std::uint64_t digest, std::uint64_t value) {
  digest = (digest ^ value) * 0x9E3779B97F4A7C15;
  return digest ^ digest >> 32;
}

std::uint64_t Mixed(std::uint64_t digest, const Vertex& vertex) {
  digest = Mixed(digest, std::bit_cast<std::uint64_t>(vertex.position));
  digest = Mixed(digest, std::bit_cast<std::uint64_t>(vertex.uv));
  return Mixed(digest, std::bit_cast<std::uint32_t>(vertex.tint));
}

std::uint64_t DigestOf(const DrawList::Batch& batch) {
  std::uint64_t digest = Mixed(1, reinterpret_cast<std::uintptr_t>(batch.texture.get()));
  digest = Mixed(digest, batch.texture ? batch.texture->Version() : 0);
  const auto [left, top, right, bottom] = batch.clip;
  for (const int value : {batch.paint.level, int{batch.paint.opaque}, left, top, right, bottom}) {
    digest = Mixed(digest, value);
  }
  return digest;
}

/// The pixel of that coordinate, or the nearest from `first` to before `end`. Not a number gives `first`.
int PixelWithin(float coordinate, int first, int end) {
  return coordinate > first ? static_cast<int>(std::min<float>(coordinate, end - 1)) : first;
}

}  // namespace

void Damage::Compare(const DrawList& list) {
  if (width_ != list.Width() || height_ != list.Height()) tiles_.clear();
  width_ = list.Width();
  height_ = list.Height();
  columns_ = (width_ + kTileSide - 1) / kTileSide;
  runs_.resize((height_ + kTileSide - 1) / kTileSide);

  std::swap(tiles_, earlierTiles_);
  tiles_.assign(columns_ * runs_.size(), std::bit_cast<std::uint32_t>(list.Background()));
  for (const DrawList::Batch& batch : list.Batches()) {
    if (!batch.clip.Empty()) Mark(batch, list.Vertices(batch));
  }
  earlierBatches_ = list.Batches();
  FindRuns();
}

void Damage::Mark(const DrawList::Batch& batch, std::span<const Vertex> vertices) {
  const std::uint64_t paint = DigestOf(batch);
  const auto column = [&](float x) { return PixelWithin(x, batch.clip.left, batch.clip.right) / kTileSide; };
  const auto row = [&](float y) { return PixelWithin(y, batch.clip.top, batch.clip.bottom) / kTileSide; };
  for (std::size_t i = 0; i < vertices.size(); i += 3) {
    const Vertex &a = vertices[i], &b = vertices[i + 1], &c = vertices[i + 2];
    const std::uint64_t triangle = Mixed(Mixed(Mixed(paint, a), b), c);
    const auto [left, right] =
        std::minmax({column(a.position.x), column(b.position.x), column(c.position.x)});
    const auto [top, bottom] = std::minmax({row(a.position.y), row(b.position.y), row(c.position.y)});
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x)
        tiles_[y * columns_ + x] = Mixed(tiles_[y * columns_ + x], triangle);
    }
  }
}

void Damage::FindRuns() {
  for (int y = 0; y < std::ssize(runs_); ++y) {
    std::vector<Run>& runs = runs_[y];
    runs.clear();
    for (int x = 0; x < columns_; ++x) {
      if (!earlierTiles_.empty() && earlierTiles_[y * columns_ + x] == tiles_[y * columns_ + x]) continue;
      if (runs.empty() || runs.back().right != x * kTileSide) runs.push_back({x * kTileSide, 0});
      runs.back().right = std::min((x + 1) * kTileSide, width_);
    }
  }
}

bool Damage::Meets(const PixelRect& rect) const {
  const int top = std::max(rect.top, 0), bottom = std::min(rect.bottom, height_);
  if (top >= bottom) return false;
  for (int y = top / kTileSide; y <= (bottom - 1) / kTileSide; ++y) {
    for (const Run run : runs_[y]) {
      if (run.left < rect.right && run.right > rect.left) return true;
    }
  }
  return false;
}

std::vector<PixelRect> Damage::Rects() const {
  std::vector<PixelRect> rects, open, below;
  for (int y = 0; y < std::ssize(runs_); ++y) {
    const int top = y * kTileSide, bottom = std::min(top + kTileSide, height_);
    below.clear();
    for (const Run run : runs_[y]) {
      const auto above = std::ranges::find_if(
          open, [&](const PixelRect& rect) { return rect.left == run.left && rect.right == run.right; });
      if (above == open.end()) {
        below.push_back({run.left, top, run.right, bottom});
      } else {
        below.push_back({run.left, above->top, run.right, bottom});
        above->right = above->left;  // Taken.
      }
    }
    std::ranges::copy_if(open, std::back_inserter(rects),
                         [](const PixelRect& rect) { return !rect.Empty(); });
    std::swap(open, below);
  }
  rects.insert(rects.end(), open.begin(), open.end());
  return rects;
}

}  // namespace engine
