#include "engine/render/backend/damage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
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
  // A version names the pixels of one texture, whichever address it has.
  std::uint64_t digest = Mixed(1, batch.texture ? batch.texture->Version() : 0);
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

void Damage::Compare(const DrawList& list, std::span<const Item> items, const Covers& covers, bool keeping) {
  const int columns = (list.Width() + kTileSide - 1) / kTileSide;
  const int rows = (list.Height() + kTileSide - 1) / kTileSide;
  if (width_ != list.Width() || height_ != list.Height()) {
    chains_.clear();
    kept_.assign(static_cast<std::size_t>(columns) * rows, {});
    earlierItems_.clear();
  }
  width_ = list.Width();
  height_ = list.Height();
  columns_ = columns;
  runs_.resize(rows);

  earlierTiles_.resize(chains_.size());
  std::ranges::transform(chains_, earlierTiles_.begin(), &Chain::digest);
  chains_.assign(kept_.size(), {.digest = std::bit_cast<std::uint32_t>(list.Background())});
  plans_.assign(kept_.size(), {});
  FindHidden(covers);

  items_.clear();
  for (const Item& item : items) {
    std::uint64_t digest = DigestOf(*item.batch);
    for (const Vertex& corner :
         list.Vertices(*item.batch).subspan(item.first - item.batch->first, item.corners))
      digest = Mixed(digest, corner);
    items_.push_back(digest);
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    Mark(list, items[i], items_[i], !std::ranges::binary_search(earlierItems_, items_[i]), keeping);
  }
  std::swap(earlierItems_, items_);
  std::ranges::sort(earlierItems_);
  PlanTiles(keeping);
  FindRuns();
}

void Damage::FindHidden(const Covers& covers) {
  hiddenBefore_.assign(chains_.size(), 0);
  const int rows = static_cast<int>(runs_.size());
  for (const Covers::Cover& cover : covers.All()) {
    const PixelRect& rect = cover.rect;
    // The tiles wholly inside; one that the screen's edge cuts need only be covered up to the edge.
    const auto first = [](int low) { return (std::max(low, 0) + kTileSide - 1) / kTileSide; };
    const auto end = [](int high, int size, int tiles) { return high >= size ? tiles : high / kTileSide; };
    for (int y = first(rect.top); y < end(rect.bottom, height_, rows); ++y) {
      for (int x = first(rect.left); x < end(rect.right, width_, columns_); ++x)
        hiddenBefore_[y * columns_ + x] = cover.order;
    }
  }
}

void Damage::Mark(const DrawList& list, const Item& item, std::uint64_t digest, bool isNew, bool keeping) {
  // What leaves no mark makes no difference.
  if (item.ink.reach == Ink::Reach::kNone) return;
  const DrawList::Batch& batch = *item.batch;
  const auto column = [&](float x) { return PixelWithin(x, batch.clip.left, batch.clip.right) / kTileSide; };
  const auto row = [&](float y) { return PixelWithin(y, batch.clip.top, batch.clip.bottom) / kTileSide; };
  std::array<Vec2, 4> outline;
  int corners = 0;
  if (item.ink.reach == Ink::Reach::kPart) {
    outline = item.ink.corners, corners = 4;
  } else {
    const auto vertices = list.Vertices(batch).subspan(item.first - batch.first, item.corners);
    for (const int i : {0, 1, item.corners == 6 ? 2 : -1, item.corners == 6 ? 5 : 2}) {
      if (i >= 0) outline[corners++] = vertices[i].position;
    }
  }
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
  bool finite = true;
  for (const Vec2 corner : std::span(outline).first(corners)) {
    left = std::min(left, column(corner.x)), right = std::max(right, column(corner.x));
    top = std::min(top, row(corner.y)), bottom = std::max(bottom, row(corner.y));
    finite = finite && std::isfinite(corner.x) && std::isfinite(corner.y);
  }
  // The columns that the shape reaches within a row of tiles, a pixel to spare: a turned quad's corners
  // leave much of its bounds untouched.
  const auto columns = [&](int y) {
    if (!finite) return std::pair{left, right};
    const float high = static_cast<float>(y * kTileSide), low = high + kTileSide;
    float least = INFINITY, most = -INFINITY;
    for (int i = 0; i < corners; ++i) {
      const Vec2 a = outline[i], b = outline[(i + 1) % corners];
      if (a.y >= high && a.y <= low) least = std::min(least, a.x), most = std::max(most, a.x);
      for (const float edge : {high, low}) {
        if ((a.y < edge) != (b.y < edge)) {
          const float x = a.x + (b.x - a.x) * ((edge - a.y) / (b.y - a.y));
          least = std::min(least, x), most = std::max(most, x);
        }
      }
    }
    if (least > most) return std::pair{left, right};
    return std::pair{std::max(left, column(least - 1)), std::min(right, column(most + 1))};
  };
  for (int y = top; y <= bottom; ++y) {
    const auto [first, last] = columns(y);
    for (int x = first; x <= last; ++x) {
      const int tile = y * columns_ + x;
      if (item.first < hiddenBefore_[tile]) continue;
      Chain& chain = chains_[tile];
      if (keeping) {
        const Kept& kept = kept_[tile];
        Plan& plan = plans_[tile];
        if (kept.items > 0 && chain.items == kept.items && chain.digest == kept.digest)
          plan.from = item.first;
        if (isNew && !chain.metNew) {
          chain.metNew = true;
          // Nothing is worth keeping before the first item.
          if (chain.items > 0) plan.keepAt = item.first, chain.keep = {chain.digest, chain.items};
        }
      }
      chain.digest = Mixed(chain.digest, digest);
      ++chain.items;
    }
  }
}

void Damage::PlanTiles(bool keeping) {
  changed_.resize(chains_.size());
  for (std::size_t tile = 0; tile < chains_.size(); ++tile) {
    const Chain& chain = chains_[tile];
    changed_[tile] = earlierTiles_.size() != chains_.size() || earlierTiles_[tile] != chain.digest;
    if (!keeping || !changed_[tile]) continue;
    Plan& plan = plans_[tile];
    Kept& kept = kept_[tile];
    if (plan.from == 0 && kept.items > 0 && chain.items == kept.items && chain.digest == kept.digest)
      plan.from = Plan::kNever;
    // Kept pixels that already hold the first new item or more are as good.
    if (plan.keepAt <= plan.from && plan.from != 0) plan.keepAt = Plan::kNever;
    if (plan.keepAt != Plan::kNever) kept = chain.keep;
  }
}

void Damage::FindRuns() {
  for (int y = 0; y < std::ssize(runs_); ++y) {
    std::vector<Run>& runs = runs_[y];
    runs.clear();
    for (int x = 0; x < columns_; ++x) {
      if (!changed_[y * columns_ + x]) continue;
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
