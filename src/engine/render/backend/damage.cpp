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

std::span<const int> Damage::Match(const DrawList& list, std::span<const Item> items) {
  std::swap(earlierItems_, items_);
  items_.clear();
  const DrawList::Batch* batch = nullptr;
  std::uint64_t batchDigest = 0;
  for (const Item& item : items) {
    if (item.batch != batch) batch = item.batch, batchDigest = DigestOf(*batch);
    std::uint64_t digest = batchDigest;
    const auto corners = list.Vertices(*batch).subspan(item.first - batch->first, item.corners);
    // A quad's fourth and fifth corners are its first and third again.
    for (const int i : {0, 1, 2, item.corners == 6 ? 5 : -1}) {
      if (i >= 0) digest = Mixed(digest, corners[i]);
    }
    items_.push_back({.digest = digest, .order = item.first});
  }
  MatchDigests();
  return earlierOf_;
}

void Damage::Compare(const DrawList& list, std::span<const Item> items, const Covers& covers, bool keeping) {
  const int columns = (list.Width() + kTileSide - 1) / kTileSide;
  const int rows = (list.Height() + kTileSide - 1) / kTileSide;
  const bool sized = width_ == list.Width() && height_ == list.Height();
  if (!sized) kept_.assign(static_cast<std::size_t>(columns) * rows, {});
  // The first frame, one of another size or on another background differs everywhere.
  const bool whole = !drawn_ || !sized || background_ != list.Background();
  drawn_ = true;
  width_ = list.Width();
  height_ = list.Height();
  background_ = list.Background();
  columns_ = columns;
  runs_.resize(rows);
  const std::size_t tiles = kept_.size();

  // A matched item has the digest, and so the shape, of the one it matches.
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Footprint& footprint = items_[i];
    const int order = footprint.order;
    if (matched_[i]) {
      footprint = earlierItems_[earlierOf_[i]];
      footprint.order = order;
    } else {
      Shape(list, items[i], footprint);
    }
  }
  std::swap(earlierHiddenBefore_, hiddenBefore_);
  FindHidden(covers);

  changed_.assign(tiles, whole);
  if (!whole) {
    // Once every tile has changed, as when the background moves, nothing more need be marked.
    std::size_t changed = 0;
    const auto mark = [&](int tile) { changed += !changed_[tile], changed_[tile] = true; };
    for (std::size_t i = 0; i < items_.size() && changed < tiles; ++i) {
      if (!matched_[i]) EachTile(items_[i], hiddenBefore_, mark);
    }
    for (std::size_t i = 0; i < earlierItems_.size() && changed < tiles; ++i) {
      if (!earlierMatched_[i]) EachTile(earlierItems_[i], earlierHiddenBefore_, mark);
    }
  }
  FindRuns();

  plans_.assign(tiles, {});
  if (!keeping) return;
  chains_.resize(tiles);
  EachChanged([&](int tile) { chains_[tile] = {.digest = std::bit_cast<std::uint32_t>(list.Background())}; });
  open_ = static_cast<int>(changedColumns_.size());
  openInRow_.resize(rows);
  for (int y = 0; y < rows; ++y) openInRow_[y] = changedStarts_[y + 1] - changedStarts_[y];
  // Once the plan of every changed tile is settled, as when all is new, the items that are left need not
  // be followed.
  for (std::size_t i = 0; i < items_.size() && open_ > 0; ++i) Follow(items_[i], !matched_[i]);
  PlanTiles();
}

void Damage::Shape(const DrawList& list, const Item& item, Footprint& footprint) {
  const DrawList::Batch& batch = *item.batch;
  const auto vertices = list.Vertices(batch).subspan(item.first - batch.first, item.corners);
  footprint.clip = batch.clip;
  footprint.corners = 0;
  footprint.near = true;
  // What leaves no mark makes no difference.
  footprint.marks = item.ink.reach != Ink::Reach::kNone;
  if (item.ink.reach == Ink::Reach::kPart) {
    footprint.outline = item.ink.corners, footprint.corners = 4;
  } else {
    for (const int i : {0, 1, item.corners == 6 ? 2 : -1, item.corners == 6 ? 5 : 2}) {
      if (i >= 0) footprint.outline[footprint.corners++] = vertices[i].position;
    }
  }
  const auto column = [&](float x) { return PixelWithin(x, batch.clip.left, batch.clip.right) / kTileSide; };
  const auto row = [&](float y) { return PixelWithin(y, batch.clip.top, batch.clip.bottom) / kTileSide; };
  footprint.left = footprint.top = INT_MAX, footprint.right = footprint.bottom = INT_MIN;
  for (const Vec2 corner : std::span(footprint.outline).first(footprint.corners)) {
    footprint.near = footprint.near && Near(corner);
    footprint.left = std::min(footprint.left, column(corner.x));
    footprint.right = std::max(footprint.right, column(corner.x));
    footprint.top = std::min(footprint.top, row(corner.y));
    footprint.bottom = std::max(footprint.bottom, row(corner.y));
  }
  // Edges from a corner farther off, or not a number, can be drawn anywhere within the clip.
  if (!footprint.near) {
    footprint.left = batch.clip.left / kTileSide, footprint.right = (batch.clip.right - 1) / kTileSide;
    footprint.top = batch.clip.top / kTileSide, footprint.bottom = (batch.clip.bottom - 1) / kTileSide;
  }
  const auto& [a, b, c, d] = footprint.outline;
  footprint.upright = footprint.corners == 4 && ((a.y == b.y && c.y == d.y && b.x == c.x && d.x == a.x) ||
                                                 (a.x == b.x && c.x == d.x && b.y == c.y && d.y == a.y));
}

void Damage::EachRow(const Footprint& item, auto row, auto wanted) const {
  if (!item.marks) return;
  const PixelRect& clip = item.clip;
  const auto column = [&](float x) { return PixelWithin(x, clip.left, clip.right) / kTileSide; };
  const auto outline = std::span(item.outline).first(item.corners);
  const int left = item.left, right = item.right;
  // The columns that the shape reaches within a row of tiles, a pixel to spare: a turned quad's corners
  // leave much of its bounds untouched.
  const auto columns = [&](int y) {
    if (!item.near || item.upright) return std::pair{left, right};
    const float high = static_cast<float>(y * kTileSide), low = high + kTileSide;
    float least = INFINITY, most = -INFINITY;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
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
  for (int y = item.top; y <= item.bottom; ++y) {
    if (!wanted(y)) continue;
    const auto [first, last] = columns(y);
    row(y, first, last);
  }
}

void Damage::EachTile(const Footprint& item, const std::vector<int>& hiddenBefore, auto tile) const {
  EachRow(
      item,
      [&](int y, int first, int last) {
        for (int x = first; x <= last; ++x) {
          const int index = y * columns_ + x;
          if (item.order >= hiddenBefore[index]) tile(index);
        }
      },
      [](int) { return true; });
}

void Damage::FindHidden(const Covers& covers) {
  hiddenBefore_.assign(kept_.size(), -1);
  const int rows = static_cast<int>(runs_.size());
  for (const Covers::Cover& cover : covers.All()) {
    const PixelRect& rect = cover.rect;
    // The tiles wholly inside; one that the screen's edge cuts need only be covered up to the edge.
    const auto first = [](int low) { return (std::max(low, 0) + kTileSide - 1) / kTileSide; };
    const auto end = [](int high, int size, int tiles) { return high >= size ? tiles : high / kTileSide; };
    // The bounds are worked out once: stores into the tiles could otherwise be taken to change them.
    const int left = first(rect.left), right = end(rect.right, width_, columns_);
    if (left >= right) continue;
    for (int y = first(rect.top), bottom = end(rect.bottom, height_, rows); y < bottom; ++y)
      std::fill_n(hiddenBefore_.begin() + y * columns_ + left, right - left, cover.order);
  }
}

void Damage::MatchDigests() {
  matched_.assign(items_.size(), false);
  earlierOf_.assign(items_.size(), -1);
  earlierMatched_.assign(earlierItems_.size(), false);
  if (earlierItems_.empty()) return;
  const std::size_t size = std::bit_ceil(2 * earlierItems_.size());
  const auto slotOf = [&](std::uint64_t digest) -> int& {
    for (std::size_t slot = digest & (size - 1);; slot = (slot + 1) & (size - 1)) {
      int& first = slots_[slot];
      if (first < 0 || earlierItems_[first].digest == digest) return first;
    }
  };
  // Made when first needed: the slots' firsts that were passed by are skipped when they are looked up.
  bool tabled = false;
  const auto table = [&] {
    slots_.assign(size, -1);
    sameNext_.assign(earlierItems_.size(), -1);
    for (int i = static_cast<int>(earlierItems_.size()) - 1; i >= 0; --i) {
      int& first = slotOf(earlierItems_[i].digest);
      sameNext_[i] = first;
      first = i;
    }
    tabled = true;
  };
  // Each item takes the first earlier one of its digest after the last taken, so that what is matched keeps
  // its order. An item that finds none is new, and an earlier one that none took is gone. Mostly that is
  // the one right after the last taken, which needs no looking up.
  int last = -1;
  const int earlier = static_cast<int>(earlierItems_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const std::uint64_t digest = items_[i].digest;
    if (last + 1 < earlier && earlierItems_[last + 1].digest == digest) {
      ++last;
    } else {
      if (!tabled) table();
      int& first = slotOf(digest);
      while (first >= 0 && first <= last) first = sameNext_[first];
      if (first < 0) continue;
      last = first;
      first = sameNext_[first];
    }
    matched_[i] = true;
    earlierOf_[i] = last;
    earlierMatched_[last] = true;
  }
}

bool Damage::MeetsChanged(const Footprint& item) const {
  if (!item.marks) return false;
  const int stride = columns_ + 1;
  const auto before = [&](int x, int y) { return changedBefore_[y * stride + x]; };
  const int left = item.left, top = item.top, right = item.right + 1, bottom = item.bottom + 1;
  return before(right, bottom) - before(left, bottom) - before(right, top) + before(left, top) > 0;
}

void Damage::Follow(const Footprint& item, bool isNew) {
  // Most items meet no changed tile, and need not be walked.
  if (!MeetsChanged(item)) return;
  EachRow(
      item,
      [&](int y, int first, int last) {
        const auto changed =
            std::span(changedColumns_).subspan(changedStarts_[y], changedStarts_[y + 1] - changedStarts_[y]);
        for (auto x = std::ranges::lower_bound(changed, first); x != changed.end() && *x <= last; ++x) {
          const int tile = y * columns_ + *x;
          Chain& chain = chains_[tile];
          if (item.order < hiddenBefore_[tile] || chain.done) continue;
          const Kept& kept = kept_[tile];
          Plan& plan = plans_[tile];
          if (kept.items > 0 && chain.items == kept.items && chain.digest == kept.digest)
            plan.from = item.order;
          if (isNew && !chain.metNew) {
            chain.metNew = true;
            // Nothing is worth keeping before the first item.
            if (chain.items > 0) plan.keepAt = item.order, chain.keep = {chain.digest, chain.items};
          }
          chain.digest = Mixed(chain.digest, item.digest);
          ++chain.items;
          // Past its first new item the tile is kept no later, and what comes after it is drawn: only twins
          // of earlier items could still match its kept pixels, and they are not looked for.
          if (chain.metNew) chain.done = true, --open_, --openInRow_[y];
        }
      },
      [&](int y) { return openInRow_[y] > 0; });
}

void Damage::EachChanged(auto tile) const {
  for (int y = 0; y + 1 < std::ssize(changedStarts_); ++y) {
    for (int i = changedStarts_[y]; i < changedStarts_[y + 1]; ++i) tile(y * columns_ + changedColumns_[i]);
  }
}

void Damage::PlanTiles() {
  EachChanged([&](int tile) {
    const Chain& chain = chains_[tile];
    Plan& plan = plans_[tile];
    Kept& kept = kept_[tile];
    if (!chain.done && plan.from == 0 && kept.items > 0 && chain.items == kept.items &&
        chain.digest == kept.digest)
      plan.from = Plan::kNever;
    // Kept pixels that already hold the first new item or more are as good.
    if (plan.keepAt <= plan.from && plan.from != 0) plan.keepAt = Plan::kNever;
    if (plan.keepAt != Plan::kNever) kept = chain.keep;
  });
}

void Damage::FindRuns() {
  changedColumns_.clear();
  changedStarts_.assign(1, 0);
  const int columns = columns_, stride = columns + 1, width = width_;
  changedBefore_.assign(static_cast<std::size_t>(stride) * (runs_.size() + 1), 0);
  for (int y = 0; y < std::ssize(runs_); ++y) {
    std::vector<Run>& runs = runs_[y];
    runs.clear();
    const std::uint8_t* const changedInRow = changed_.data() + static_cast<std::ptrdiff_t>(y) * columns;
    const int* const above = changedBefore_.data() + static_cast<std::ptrdiff_t>(y) * stride;
    int* const here = changedBefore_.data() + static_cast<std::ptrdiff_t>(y + 1) * stride;
    // A row in which nothing changed has as many changed tiles before each corner as the row above.
    if (std::find(changedInRow, changedInRow + columns, std::uint8_t{1}) == changedInRow + columns) {
      std::copy_n(above, stride, here);
      changedStarts_.push_back(static_cast<int>(changedColumns_.size()));
      continue;
    }
    int inRow = 0;
    for (int x = 0; x < columns; ++x) {
      const bool changed = changedInRow[x];
      inRow += changed;
      here[x + 1] = above[x + 1] + inRow;
      if (!changed) continue;
      changedColumns_.push_back(x);
      if (runs.empty() || runs.back().right != x * kTileSide) runs.push_back({x * kTileSide, 0});
      runs.back().right = std::min((x + 1) * kTileSide, width);
    }
    changedStarts_.push_back(static_cast<int>(changedColumns_.size()));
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
