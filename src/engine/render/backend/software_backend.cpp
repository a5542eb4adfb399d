#include "engine/render/backend/software_backend.h"

#include <algorithm>
#include <array>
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

/// Fills the triangles of one batch.
class Rasteriser {
 public:
  Rasteriser(Bitmap& target, const Damage& damage, const DrawList::Batch& batch, const Bitmap* texture,
             Pixel* scratch, std::vector<Pixel>& texels)
      : target_(target),
        damage_(damage),
        batch_(batch),
        texture_(texture),
        scratch_(scratch),
        texels_(texels) {}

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
  void FillQuad(const Vertex* triangles) {
    Prepare(triangles);
    const std::array corners{triangles[0].position, triangles[1].position, triangles[2].position,
                             triangles[5].position};
    const PixelRect& clip = batch_.clip;
    struct Side {
      Edge edge;
      int top;
      int bottom;
    };
    std::array<Side, 4> sides;
    int top = clip.bottom, bottom = clip.top;
    for (int i = 0; i < 4; ++i) {
      const auto [high, low] =
          std::minmax(corners[i], corners[(i + 1) % 4], [](Vec2 a, Vec2 b) { return a.y < b.y; });
      sides[i] = {Edge(high, low), FirstPixel(high.y, clip.top, clip.bottom),
                  FirstPixel(low.y, clip.top, clip.bottom)};
      top = std::min(top, sides[i].top);
      bottom = std::max(bottom, sides[i].bottom);
    }
    for (int y = top; y < bottom; ++y) {
      if (damage_.InRow(y).empty()) continue;
      int start = clip.right, stop = clip.left;
      for (const Side& side : sides) {
        if (y < side.top || y >= side.bottom) continue;
        const int x = FirstPixel(side.edge.X(y + .5), clip.left, clip.right);
        start = std::min(start, x);
        stop = std::max(stop, x);
      }
      FillRow(start, stop, y);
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
    if (!texture_) return;
    u_ = Gradient(corners,
                  [&](const Vertex& v) { return (1. * v.uv.x * texture_->width - .5) * spans::kOneTexel; });
    v_ = Gradient(corners,
                  [&](const Vertex& v) { return (1. * v.uv.y * texture_->height - .5) * spans::kOneTexel; });
  }

  void FillBetween(const Edge& one, const Edge& other, float top, float bottom) {
    const PixelRect& clip = batch_.clip;
    const int end = FirstPixel(bottom, clip.top, clip.bottom);
    for (int y = FirstPixel(top, clip.top, clip.bottom); y < end; ++y) {
      if (damage_.InRow(y).empty()) continue;
      const int a = FirstPixel(one.X(y + .5), clip.left, clip.right);
      const int b = FirstPixel(other.X(y + .5), clip.left, clip.right);
      const auto [start, stop] = std::minmax(a, b);
      FillRow(start, stop, y);
    }
  }

  void FillRow(int start, int stop, int y) {
    for (const Damage::Run run : damage_.InRow(y)) {
      const int left = std::max(start, run.left), right = std::min(stop, run.right);
      if (left < right) FillSpan(start, left, y, right - left);
    }
  }

  /// Texels are counted from the shape's edge at `start`, so that they do not depend on the damage.
  void FillSpan(int start, int x, int y, int count) {
    spans::Part part{0, count};
    if (texture_) {
      // The nudge keeps a texel that lies exactly on a pixel from being blurred by rounding.
      constexpr double kNudge = spans::kOneTexel / 512.;
      constexpr double kAhead = 4;
      const auto fixed = [](double value) {
        return static_cast<std::int64_t>(value + (value < 0 ? -.5 : .5));
      };
      const std::int64_t du = fixed(u_.dx), dv = fixed(v_.dx);
      const spans::Walk walk{fixed(u_.AtPixel(start, y) + kNudge) + (x - start) * du,
                             fixed(v_.AtPixel(start, y) + kNudge) + (x - start) * dv, du, dv};
      // The rows below most likely come next, and read texels close to these.
      spans::Prefetch(*texture_, {walk.u + fixed(kAhead * u_.dy), walk.v + fixed(kAhead * v_.dy), du, dv},
                      count);
      part = spans::Sample(*texture_, walk, count, scratch_, texels_);
    } else {
      std::fill_n(scratch_, count, ~Pixel{});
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

  Bitmap& target_;
  const Damage& damage_;
  const DrawList::Batch& batch_;
  const Bitmap* texture_;
  Pixel* scratch_;
  std::vector<Pixel>& texels_;
  Tint tint_;
  bool shaded_ = false;
  std::array<Gradient, 4> shades_;
  Gradient u_;
  Gradient v_;
};

}  // namespace

const Bitmap& SoftwareBackend::Draw(const DrawList& list) {
  if (target_.width != list.Width() || target_.height != list.Height())
    target_ = {list.Width(), list.Height()};
  // Put back at the end: after a texture that failed to load, the next frame is drawn whole.
  Damage damage = std::exchange(damage_, {});
  damage.Compare(list);
  for (int y = 0; y < list.Height(); ++y) {
    for (const auto [left, right] : damage.InRow(y)) {
      std::fill(target_.Row(y) + left, target_.Row(y) + right, PixelOf(list.Background()));
    }
  }
  scratch_.resize(list.Width() + spans::kSlack);
  for (const DrawList::Batch& batch : list.Batches()) {
    if (batch.count == 0 || batch.clip.Empty()) continue;
    const Bitmap* texture = batch.texture ? &textures_.For(batch, std::identity{}) : nullptr;
    Rasteriser rasteriser(target_, damage, batch, texture, scratch_.data(), texels_);
    const auto vertices = list.Vertices(batch);
    for (std::size_t i = 0; i < vertices.size(); i += 3) {
      if (i + 6 <= vertices.size() && Rasteriser::IsQuad(&vertices[i])) {
        rasteriser.FillQuad(&vertices[i]);
        i += 3;
      } else {
        rasteriser.Fill(&vertices[i]);
      }
    }
  }
  textures_.EndFrame();
  damage_ = std::move(damage);
  return target_;
}

}  // namespace engine
