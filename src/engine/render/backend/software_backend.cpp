#include "engine/render/backend/software_backend.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "engine/render/backend/spans.h"

namespace engine {
namespace {

Pixel PixelOf(Tint tint) { return Pixel{tint.a} << 24 | tint.r << 16 | tint.g << 8 | tint.b; }

/// The first pixel whose centre is not before `edge`, held between two limits.
int FirstPixel(double edge, int low, int high) {
  const double first = std::clamp<double>(edge - .5, low, high);
  const int whole = static_cast<int>(first);
  return whole + (whole < first);
}

/// The pixels that the points could touch, or all of them if one lies too far off for the edges from it to
/// be drawn within a pixel of where they run, or is not a number.
PixelRect Bounds(std::span<const Vertex> points) {
  float left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const Vertex& point : points) {
    if (!Damage::Near(point.position)) return {INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    const auto [x, y] = point.position;
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
          static_cast<int>(std::ceil(right)) + 1, static_cast<int>(std::ceil(bottom)) + 1};
}

/// Too small a triangle to cover a pixel, or one that is not a number.
bool Flat(Vec2 a, Vec2 b, Vec2 c) {
  constexpr float kLeastArea = 1e-3f;
  const float area = std::abs(Cross(b - a, c - a));
  return !std::isfinite(area) || area < kLeastArea;
}

/// Always from top to bottom, so that two triangles agree on the edge they share: no gap, no overlap.
class Edge {
 public:
  Edge() = default;
  Edge(Vec2 top, Vec2 bottom)
      : top_(top), slope_(bottom.y > top.y ? (bottom.x - top.x) / (bottom.y - top.y) : 0) {}
  double X(double y) const { return top_.x + (y - top_.y) * slope_; }
  bool Upright() const { return slope_ == 0; }

 private:
  Vec2 top_;
  double slope_ = 0;
};

/// A value that changes evenly across a triangle.
struct Gradient {
  Gradient() = default;
  Gradient(const Vertex* corners, auto value) {
    const Vec2 origin = corners[0].position, b = corners[1].position - origin,
               c = corners[2].position - origin;
    const double first = value(corners[0]), toB = value(corners[1]) - first, toC = value(corners[2]) - first;
    dx = (toB * c.y - toC * b.y) / Cross(b, c);
    dy = (toC * b.x - toB * c.x) / Cross(b, c);
    atZero = first + (.5 - origin.x) * dx + (.5 - origin.y) * dy;
  }
  double AtPixel(int x, int y) const { return atZero + x * dx + y * dy; }

  double atZero = 0;
  double dx = 0;
  double dy = 0;
};

/// The pixels of each row that a quad covers: those whose centres lie inside it.
struct Outline {
  Outline(const std::array<Vec2, 4>& corners, const PixelRect& clip) : clip(clip) {
    for (int i = 0; i < 4; ++i) {
      const auto [high, low] =
          std::minmax(corners[i], corners[(i + 1) % 4], [](Vec2 a, Vec2 b) { return a.y < b.y; });
      sides[i] = {Edge(high, low), FirstPixel(high.y, clip.top, clip.bottom),
                  FirstPixel(low.y, clip.top, clip.bottom)};
      top = std::min(top, sides[i].top);
      bottom = std::max(bottom, sides[i].bottom);
    }
    // Where each side that reaches a row is upright and reaches every row, all rows are alike.
    alike = std::ranges::all_of(sides, [&](const Side& side) {
      return side.top == side.bottom || (side.edge.Upright() && side.top == top && side.bottom == bottom);
    });
    if (alike && top < bottom) every = RowOf(top);
  }

  /// The first pixel of row `y` and the one after its last.
  std::pair<int, int> Row(int y) const { return alike && y >= top && y < bottom ? every : RowOf(y); }

  std::pair<int, int> RowOf(int y) const {
    int start = clip.right, stop = clip.left;
    for (const Side& side : sides) {
      if (y < side.top || y >= side.bottom) continue;
      const int x = FirstPixel(side.edge.X(y + .5), clip.left, clip.right);
      start = std::min(start, x);
      stop = std::max(stop, x);
    }
    return {start, stop};
  }

  struct Side {
    Edge edge;
    int top;
    int bottom;
  };
  PixelRect clip;
  std::array<Side, 4> sides;
  int top = clip.bottom;
  int bottom = clip.top;
  bool alike = false;
  std::pair<int, int> every;
};

/// Where an item is drawn: in the changed tiles whose plan draws it.
class Where {
 public:
  explicit Where(const Damage& damage)
      : firstInRow_(damage.Rows(), Damage::Plan::kNever), whole_(damage.Rows(), true), rowStarts_{0} {
    // Only the changed tiles are walked, a row's runs at a time: most of the screen stands still.
    constexpr int kSide = Damage::kTileSide;
    for (int row = 0; row < damage.Rows(); ++row) {
      for (const Damage::Run run : damage.InRow(row * kSide)) {
        for (int column = run.left / kSide; column * kSide < run.right; ++column) {
          const Damage::Plan& plan = damage.PlanOf(row * damage.Columns() + column);
          if (plan.from != 0 || plan.keepAt != Damage::Plan::kNever) whole_[row] = false;
          firstInRow_[row] = std::min(firstInRow_[row], plan.from);
          tiles_.push_back({column, plan.from, plan.keepAt});
        }
      }
      rowStarts_.push_back(static_cast<int>(tiles_.size()));
      // A row is drawn whole only where every tile of it has changed.
      if (rowStarts_.back() - rowStarts_[row] != damage.Columns()) whole_[row] = false;
    }
  }

  /// The place of the item that comes next.
  void At(int order) { order_ = order; }

  bool Meets(const PixelRect& rect) const {
    constexpr int kSide = Damage::kTileSide;
    if (rect.right <= 0 || rect.bottom <= 0) return false;
    const int left = std::max(rect.left, 0) / kSide, right = rect.right / kSide;
    const int top = std::max(rect.top, 0) / kSide,
              bottom = std::min<int>(rect.bottom / kSide, whole_.size() - 1);
    for (int y = top; y <= bottom; ++y) {
      if (whole_[y]) return true;
      if (firstInRow_[y] > order_) continue;
      const auto tiles = InRow(y);
      for (const Tile& tile :
           std::ranges::subrange(std::ranges::lower_bound(tiles, left, {}, &Tile::column), tiles.end())) {
        if (tile.column > right) break;
        if (tile.from <= order_) return true;
      }
    }
    return false;
  }

  bool AnyInRow(int y) const { return firstInRow_[y / Damage::kTileSide] <= order_; }

  /// Calls `fill(left, right, before)` for each part of the row from `start` to before `stop` in which the
  /// item is drawn: only covers drawn before `before` may leave anything out there, as a tile that is to be
  /// kept before a later item must hold all that comes before that item.
  void Row(int y, int start, int stop, auto fill) const {
    if (whole_[y / Damage::kTileSide]) return fill(start, stop, Damage::Plan::kNever);
    if (!AnyInRow(y)) return;
    for (const Run& run : RunsIn(y / Damage::kTileSide)) {
      if (run.right <= start) continue;
      if (run.left >= stop) break;
      fill(std::max(start, run.left), std::min(stop, run.right), run.before);
    }
  }

 private:
  /// A changed tile, and its plan.
  struct Tile {
    int column;
    int from;
    int keepAt;
  };

  std::span<const Tile> InRow(int row) const {
    return std::span(tiles_).subspan(rowStarts_[row], rowStarts_[row + 1] - rowStarts_[row]);
  }

  /// Pixels from `left` to before `right` of a row of tiles, in which the item is drawn up to the covers
  /// drawn before `before`.
  struct Run {
    int left;
    int right;
    int before;
  };

  /// The runs of a row of tiles in which the item is drawn, from left to right: neighbouring tiles that draw
  /// it with the same limit make one. Kept for the rows of pixels that come next, as an item's rows of pixels
  /// come one after another.
  std::span<const Run> RunsIn(int row) const {
    constexpr int kSide = Damage::kTileSide;
    if (row == runsRow_ && order_ == runsOrder_) return runs_;
    runs_.clear();
    runsRow_ = row, runsOrder_ = order_;
    int last = -2;
    for (const Tile& tile : InRow(row)) {
      if (tile.from > order_) continue;
      const int before = order_ < tile.keepAt ? tile.keepAt : Damage::Plan::kNever;
      if (tile.column == last + 1 && before == runs_.back().before) {
        runs_.back().right = (tile.column + 1) * kSide;
      } else {
        runs_.push_back({tile.column * kSide, (tile.column + 1) * kSide, before});
      }
      last = tile.column;
    }
    return runs_;
  }

  /// The least place from which an item is drawn in each row of tiles.
  std::vector<int> firstInRow_;
  /// Whether every item is drawn in the whole of each row, as it is where all changed and nothing is kept.
  std::vector<std::uint8_t> whole_;
  /// The changed tiles of each row in turn, from left to right; a row's begin where `rowStarts_` says.
  std::vector<Tile> tiles_;
  std::vector<int> rowStarts_;
  int order_ = 0;
  mutable std::vector<Run> runs_;
  mutable int runsRow_ = -1;
  mutable int runsOrder_ = 0;
};

/// Fills the triangles of one batch.
class Rasteriser {
 public:
  Rasteriser(BitmapView target, const Where& where, const DrawList::Batch& batch, const Bitmap* texture,
             Pixel* scratch, std::vector<Pixel>& texels)
      : target_(target),
        where_(where),
        batch_(batch),
        texture_(texture),
        scratch_(scratch),
        texels_(texels),
        end_(target.height > 0 ? target.Row(target.height - 1) + target.width : target.pixels) {}

  /// Where the triangles that come next need not be drawn, as later ones cover them.
  void Hide(std::span<const Covers::Cover> hidden) {
    hidden_ = hidden;
    bandTop_ = bandBottom_ = 0;
  }
  /// The colour of all the texels that the triangles that come next read, if they are all of one.
  void Plain(std::optional<Pixel> plain) { plain_ = plain; }

  void Fill(const Vertex* corners) {
    std::array points{corners[0].position, corners[1].position, corners[2].position};
    if (Flat(points[0], points[1], points[2])) return;
    Prepare(corners);

    std::ranges::sort(points, {}, &Vec2::y);
    const auto [top, middle, bottom] = points;
    const Edge tall(top, bottom);
    FillBetween(tall, Edge(top, middle), top.y, middle.y);
    FillBetween(tall, Edge(middle, bottom), middle.y, bottom.y);
  }

  /// The two triangles that `IsQuad` found, as they would be drawn, but a row of both at a time.
  void FillQuad(const Vertex* triangles, const Ink& ink) {
    Prepare(triangles);
    const Outline outline(
        {triangles[0].position, triangles[1].position, triangles[2].position, triangles[5].position},
        batch_.clip);
    // Pixels outside the ink would be clear: only those inside it are drawn, as the whole quad draws them.
    const std::optional<Outline> inked = ink.reach == Ink::Reach::kPart
                                             ? std::optional<Outline>(std::in_place, ink.corners, batch_.clip)
                                             : std::nullopt;
    const int top = std::max(outline.top, inked ? inked->top : outline.top);
    const int bottom = std::min(outline.bottom, inked ? inked->bottom : outline.bottom);
    for (int y = top; y < bottom; ++y) {
      if (!where_.AnyInRow(y)) continue;
      const auto [start, stop] = outline.Row(y);
      if (!inked) {
        FillRow(start, stop, y);
        continue;
      }
      const auto [low, high] = inked->Row(y);
      FillRow(start, y, std::max(start, low), std::min(stop, high));
    }
  }

  /// Whether the two triangles from here make a parallelogram of one tint, as a quad's do.
  static bool IsQuad(const Vertex* corners) {
    constexpr float kOffPixels = 1e-3f, kOffTexture = 1e-6f;
    const auto same = [](const Vertex& a, const Vertex& b) {
      return a.position == b.position && a.uv == b.uv && a.tint == b.tint;
    };
    const Vertex &a = corners[0], &b = corners[1], &c = corners[2], &d = corners[5];
    if (!same(corners[3], a) || !same(corners[4], c) || b.tint != a.tint || c.tint != a.tint ||
        d.tint != a.tint)
      return false;
    if (Flat(a.position, b.position, c.position) || Flat(a.position, c.position, d.position)) return false;
    return Length(a.position + c.position - b.position - d.position) < kOffPixels &&
           Length(a.uv + c.uv - b.uv - d.uv) < kOffTexture;
  }

 private:
  void Prepare(const Vertex* corners) {
    tint_ = corners[0].tint;
    shaded_ = corners[1].tint != tint_ || corners[2].tint != tint_;
    if (shaded_) {
      const auto shade = [&](auto channel) {
        return Gradient(corners, [&](const Vertex& v) { return v.tint.*channel; });
      };
      shades_ = {shade(&Tint::r), shade(&Tint::g), shade(&Tint::b), shade(&Tint::a)};
    }
    // Pixels of one colour under one tint are all the same: worked out once, and then only blended.
    flat_ = !shaded_ && (!texture_ || plain_);
    straight_ = batch_.paint.opaque && !shaded_ && tint_ == Tint{};
    if (flat_) {
      Pixel colour[spans::kSlack] = {plain_.value_or(~Pixel{})};
      if (tint_ != Tint{}) spans::Multiply(colour, 1, tint_);
      flatColour_ = colour[0];
    }
    if (!texture_) return;
    u_ = Gradient(corners,
                  [&](const Vertex& v) { return (1. * v.uv.x * texture_->width - .5) * spans::kOneTexel; });
    v_ = Gradient(corners,
                  [&](const Vertex& v) { return (1. * v.uv.y * texture_->height - .5) * spans::kOneTexel; });
    // The rows below most likely come next, and read texels close to those of a row.
    constexpr double kAhead = 4;
    step_ = {Fixed(u_.dx), Fixed(v_.dx)};
    ahead_ = {Fixed(kAhead * u_.dy), Fixed(kAhead * v_.dy)};
  }

  /// Texel coordinates with their fraction, rounded. Those beyond millions of texels off are held there, far
  /// past the texture's edges still, so that the steps of a row cannot overflow; not a number gives 0.
  static std::int64_t Fixed(double value) {
    constexpr double kFarthest = 0x1p40;
    if (std::isnan(value)) return 0;
    value = std::clamp(value, -kFarthest, kFarthest);
    return static_cast<std::int64_t>(value + (value < 0 ? -.5 : .5));
  }

  void FillBetween(const Edge& one, const Edge& other, float top, float bottom) {
    const PixelRect& clip = batch_.clip;
    const int end = FirstPixel(bottom, clip.top, clip.bottom);
    for (int y = FirstPixel(top, clip.top, clip.bottom); y < end; ++y) {
      if (!where_.AnyInRow(y)) continue;
      const int a = FirstPixel(one.X(y + .5), clip.left, clip.right);
      const int b = FirstPixel(other.X(y + .5), clip.left, clip.right);
      const auto [start, stop] = std::minmax(a, b);
      FillRow(start, stop, y);
    }
  }

  void FillRow(int start, int stop, int y) { FillRow(start, y, start, stop); }
  /// Draws from `low` to before `high` of a row of the shape that begins at `start`.
  void FillRow(int start, int y, int low, int high) {
    if (low >= high) return;
    const std::span<const Covers::Cover> covers = CoversIn(y);
    where_.Row(y, low, high, [&](int left, int right, int before) {
      while (left < right) {
        // Up to the next cover in this row, or past the one that `left` lies under.
        int end = right;
        for (const auto& [cover, order] : covers) {
          if (order >= before) continue;
          if (cover.right <= left || cover.left >= end) continue;
          if (cover.left <= left) {
            end = left;
            left = cover.right;
            break;
          }
          end = cover.left;
        }
        if (end > left) FillSpan(start, left, y, end - left);
        left = std::max(left, end);
      }
    });
  }

  /// The hidden covers that reach row `y`, in their order. They are found again only past the band of rows
  /// in which the same ones do, as rows come one after another.
  std::span<const Covers::Cover> CoversIn(int y) {
    if (y >= bandTop_ && y < bandBottom_) return rowCovers_;
    rowCovers_.clear();
    bandTop_ = INT_MIN, bandBottom_ = INT_MAX;
    for (const Covers::Cover& cover : hidden_) {
      const PixelRect& rect = cover.rect;
      if (y < rect.top) {
        bandBottom_ = std::min(bandBottom_, rect.top);
      } else if (y >= rect.bottom) {
        bandTop_ = std::max(bandTop_, rect.bottom);
      } else {
        rowCovers_.push_back(cover);
        bandTop_ = std::max(bandTop_, rect.top);
        bandBottom_ = std::min(bandBottom_, rect.bottom);
      }
    }
    return rowCovers_;
  }

  /// Texels are counted from the shape's edge at `start`, so that they do not depend on the damage.
  void FillSpan(int start, int x, int y, int count) {
    if (flat_) {
      Pixel* const target = target_.Row(y) + x;
      if (batch_.paint.opaque) return void(std::fill_n(target, count, flatColour_));
      return spans::BlendPlain(flatColour_, count, target);
    }
    spans::Part part{0, count};
    if (texture_ && !plain_) {
      // The nudge keeps a texel that lies exactly on a pixel from being blurred by rounding.
      constexpr double kNudge = spans::kOneTexel / 512.;
      const auto [du, dv] = step_;
      const spans::Walk walk{Fixed(u_.AtPixel(start, y) + kNudge) + (x - start) * du,
                             Fixed(v_.AtPixel(start, y) + kNudge) + (x - start) * dv, du, dv};
      spans::Prefetch(*texture_, {walk.u + ahead_.first, walk.v + ahead_.second, du, dv}, count);
      Pixel* const target = target_.Row(y) + x;
      if (straight_ && target + count + spans::kSlack <= end_) return CopyStraight(walk, count, target);
      part = spans::Sample(*texture_, walk, count, scratch_, texels_);
    } else {
      // Shaded, as a plain colour under one tint is drawn above.
      std::fill_n(scratch_, count, plain_.value_or(~Pixel{}));
    }
    if (batch_.paint.opaque) {
      std::fill(scratch_, scratch_ + part.first, Pixel{});
      std::fill(scratch_ + part.end, scratch_ + count, Pixel{});
      part = {0, count};
    }
    Pixel* const pixels = scratch_ + part.first;
    const int drawn = part.end - part.first;
    if (drawn <= 0) return;
    if (shaded_) {
      Shade(pixels, x + part.first, y, drawn);
    } else if (tint_ != Tint{}) {
      spans::Multiply(pixels, drawn, tint_);
    }
    Pixel* const target = target_.Row(y) + x + part.first;
    if (batch_.paint.opaque) {
      std::copy_n(pixels, drawn, target);
    } else {
      spans::BlendOver(pixels, drawn, target);
    }
  }

  /// Texels copied as they are need no scratch row: they are filtered straight into the target, and the
  /// pixels beyond them that the loops may write are put back.
  void CopyStraight(const spans::Walk& walk, int count, Pixel* target) {
    std::array<Pixel, spans::kSlack> beyond;
    std::copy_n(target + count, beyond.size(), beyond.begin());
    const spans::Part part = spans::Sample(*texture_, walk, count, target, texels_);
    std::fill(target, target + part.first, Pixel{});
    std::fill(target + std::max(part.first, part.end), target + count, Pixel{});
    std::ranges::copy(beyond, target + count);
  }

  void Shade(Pixel* pixels, int x, int y, int count) {
    for (int i = 0; i < count; ++i) {
      const auto byte = [&](int channel) {
        return static_cast<std::uint8_t>(std::clamp(shades_[channel].AtPixel(x + i, y) + .5, 0., 255.));
      };
      Pixel pixel[spans::kSlack] = {pixels[i]};
      spans::Multiply(pixel, 1, {byte(0), byte(1), byte(2), byte(3)});
      pixels[i] = pixel[0];
    }
  }

  BitmapView target_;
  const Where& where_;
  std::span<const Covers::Cover> hidden_;
  /// Those of `hidden_` that reach the rows from `bandTop_` to before `bandBottom_`.
  std::vector<Covers::Cover> rowCovers_;
  int bandTop_ = 0;
  int bandBottom_ = 0;
  std::optional<Pixel> plain_;
  const DrawList::Batch& batch_;
  const Bitmap* texture_;
  Pixel* scratch_;
  std::vector<Pixel>& texels_;
  /// Just past the target's last pixel.
  const Pixel* end_;
  Tint tint_;
  bool shaded_ = false;
  /// Whether every pixel is `flatColour_` before it is blended: filtering texels of one colour gives that
  /// colour exactly.
  bool flat_ = false;
  Pixel flatColour_ = 0;
  /// Whether texels are copied as they are.
  bool straight_ = false;
  std::array<Gradient, 4> shades_;
  Gradient u_;
  Gradient v_;
  /// How the texel coordinates change from one pixel to the next across, and to the pixel whose texels are
  /// asked for ahead, some rows below.
  std::pair<std::int64_t, std::int64_t> step_;
  std::pair<std::int64_t, std::int64_t> ahead_;
};

}  // namespace

SoftwareBackend::Found SoftwareBackend::Find(const DrawList& list, const Damage::Item& item,
                                             TexturePage* texture) const {
  const auto vertices = list.Vertices(*item.batch).subspan(item.first - item.batch->first, item.corners);
  const bool quad = item.corners == 6;
  const std::array corners{vertices[0], vertices[1], vertices[2], vertices[quad ? 5 : 0]};
  Found found;
  // About a corner far off, texels land less exactly than what is found of them assumes: all is drawn.
  if (!std::ranges::all_of(vertices, [](const Vertex& vertex) { return Damage::Near(vertex.position); })) {
    found.bounds = Bounds(vertices);
    found.plainKnown = true;
    return found;
  }
  // A copy writes clear pixels too.
  if (quad && texture && !item.batch->paint.opaque) found.ink = InkOf(corners, *texture);
  if (quad && !thorough_) found.cover = Covers::Of(*item.batch, corners, texture);
  if (found.ink.reach == Ink::Reach::kPart) {
    std::array<Vertex, 4> inked;
    std::ranges::transform(found.ink.corners, inked.begin(),
                           [](Vec2 corner) { return Vertex{corner, {}, {}}; });
    found.bounds = Bounds(inked);
  } else {
    found.bounds = Bounds(vertices);
  }
  return found;
}

const Bitmap& SoftwareBackend::Draw(const DrawList& list) {
  if (picture_.width != list.Width() || picture_.height != list.Height())
    picture_ = {list.Width(), list.Height()};
  Draw(list, picture_.View());
  return picture_;
}

void SoftwareBackend::Draw(const DrawList& list, BitmapView target) {
  if (target.width != list.Width() || target.height != list.Height())
    throw std::invalid_argument("the target is not of the list's size");
  // Another target holds another frame, if any, and kept tiles of another size are of no use.
  if (target != target_) {
    if (target.width != target_.width || target.height != target_.height) kept_ = {};
    damage_ = {};
    target_ = target;
  }
  // Put back at the end: after a texture that failed to load, the next frame is drawn whole.
  Damage damage = std::exchange(damage_, {});
  scratch_.resize(list.Width() + spans::kSlack);
  const auto page = [&](const DrawList::Batch& batch) {
    return batch.texture ? &textures_.For(batch, [](Bitmap bitmap) { return TexturePage(std::move(bitmap)); })
                         : nullptr;
  };

  items_.clear();
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.count == 0 || batch.clip.Empty()) continue;
    const auto vertices = list.Vertices(batch);
    for (std::size_t i = 0; i + 3 <= vertices.size();) {
      const bool quad = i + 6 <= vertices.size() && Rasteriser::IsQuad(&vertices[i]);
      items_.push_back({&batch, batch.first + static_cast<int>(i), quad ? 6 : 3, {}});
      i += quad ? 6 : 3;
    }
  }
  // What is found of an item depends only on what its digest holds, so one that matches an item of the
  // frame before takes what was found of that.
  const std::span<const int> earlier = damage.Match(list, items_);
  std::swap(found_, earlierFound_);
  found_.clear();
  covers_.Clear();
  const DrawList::Batch* batch = nullptr;
  TexturePage* texture = nullptr;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Damage::Item& item = items_[i];
    if (earlier[i] < 0) {
      if (item.batch != batch) batch = item.batch, texture = thorough_ ? nullptr : page(*batch);
      found_.push_back(Find(list, item, texture));
    } else {
      found_.push_back(earlierFound_[earlier[i]]);
    }
    item.ink = found_.back().ink;
    covers_.Add(found_.back().cover, item.first);
  }
  damage.Compare(list, items_, covers_, !thorough_);

  // Each changed tile starts from its kept pixels or from the background, unless a cover hides it all, and is
  // kept again on the way. Neighbours in a row of tiles that start alike are copied or filled together, a row
  // of pixels at a time.
  constexpr int kSide = Damage::kTileSide;
  const int columns = damage.Columns();
  const auto tilesRect = [&](int row, int first, int end) {
    return PixelRect{first * kSide, row * kSide, std::min(end * kSide, list.Width()),
                     std::min((row + 1) * kSide, list.Height())};
  };
  const auto copy = [](const auto& from, auto& to, const PixelRect& rect) {
    for (int y = rect.top; y < rect.bottom; ++y)
      std::copy(from.Row(y) + rect.left, from.Row(y) + rect.right, to.Row(y) + rect.left);
  };
  enum class Start { kCovered, kKept, kBackground };
  const auto startOf = [&](int tile) {
    return damage.Covered(tile)           ? Start::kCovered
           : damage.PlanOf(tile).from > 0 ? Start::kKept
                                          : Start::kBackground;
  };
  const auto start = [&](int row, int first, int end, Start from) {
    const PixelRect rect = tilesRect(row, first, end);
    if (from == Start::kKept) return copy(kept_, target_, rect);
    if (from == Start::kCovered) return;
    for (int y = rect.top; y < rect.bottom; ++y)
      std::fill(target_.Row(y) + rect.left, target_.Row(y) + rect.right, PixelOf(list.Background()));
  };
  keeps_.clear();
  for (int row = 0; row < damage.Rows(); ++row) {
    int first = 0, end = 0;
    Start from = Start::kCovered;
    for (const Damage::Run run : damage.InRow(row * kSide)) {
      for (int column = run.left / kSide; column * kSide < run.right; ++column) {
        const Damage::Plan& plan = damage.PlanOf(row * columns + column);
        const Start tileStart = startOf(row * columns + column);
        if (column != end || tileStart != from) {
          if (end > first) start(row, first, end, from);
          first = column, from = tileStart;
        }
        end = column + 1;
        if (plan.keepAt != Damage::Plan::kNever) keeps_.push_back({plan.keepAt, row * columns + column});
      }
    }
    if (end > first) start(row, first, end, from);
  }
  std::ranges::sort(keeps_);
  if (!keeps_.empty() && kept_.pixels.empty()) kept_ = {list.Width(), list.Height()};
  auto nextKeep = keeps_.begin();
  const auto keepUpTo = [&](int order) {
    while (nextKeep != keeps_.end() && nextKeep->first <= order) {
      // With the neighbours in its row that are kept before the same item.
      const auto [at, tile] = *nextKeep;
      int end = tile % columns + 1;
      while (++nextKeep != keeps_.end() && nextKeep->first == at &&
             nextKeep->second == tile / columns * columns + end && end < columns)
        ++end;
      copy(target_, kept_, tilesRect(tile / columns, tile % columns, end));
    }
  };

  Where where(damage);
  std::optional<Rasteriser> rasteriser;
  batch = nullptr;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Damage::Item& item = items_[i];
    keepUpTo(item.first);
    if (item.batch != batch) {
      batch = item.batch;
      texture = page(*batch);
      rasteriser.emplace(target_, where, *batch, texture ? &texture->Pixels() : nullptr, scratch_.data(),
                         texels_);
    }
    where.At(item.first);
    if (item.ink.reach == Ink::Reach::kNone) continue;
    const PixelRect& bounds = found_[i].bounds;
    if (!where.Meets(bounds)) continue;
    const auto corners = list.Vertices(*batch).subspan(item.first - batch->first, item.corners);
    covers_.Above(item.first, bounds, hidden_);
    rasteriser->Hide(hidden_);
    Found& found = found_[i];
    if (!found.plainKnown) {
      found.plain = texture && !thorough_ ? texture->PlainUnder(corners) : std::nullopt;
      found.plainKnown = true;
    }
    rasteriser->Plain(found.plain);
    if (item.corners == 6) {
      rasteriser->FillQuad(corners.data(), item.ink);
    } else {
      rasteriser->Fill(corners.data());
    }
  }
  keepUpTo(INT_MAX);
  textures_.EndFrame();
  damage_ = std::move(damage);
}

}  // namespace engine
