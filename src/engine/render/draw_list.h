#pragma once

#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/blend.h"
#include "engine/render/texture.h"

namespace engine {

/// A premultiplied colour. Light that only adds has no alpha, so both blends share one batch.
struct Tint {
  static Tint Of(Color color, Blend blend = Blend::kNormal);
  /// Compared as one word, which the four bytes are.
  bool operator==(const Tint& other) const {
    return std::bit_cast<std::uint32_t>(*this) == std::bit_cast<std::uint32_t>(other);
  }

  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
};

struct Vertex {
  Vec2 position;  ///< Screen pixels from the top left.
  Tint tint;
  Vec2 uv;
};

/// Whole pixels; `right` and `bottom` lie just outside.
struct PixelRect {
  bool operator==(const PixelRect&) const = default;
  bool Empty() const { return right <= left || bottom <= top; }

  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

/// What triangles are filled with.
struct Paint {
  bool operator==(const Paint&) const = default;

  const Texture* texture = nullptr;  ///< None: plain colour.
  int level = 0;
  bool opaque = false;  ///< A promise that every pixel covers what is behind it.
};

/// What one drawer put into a list: its paints, in the order given, and its triangles.
struct KeptPart {
  struct Step {
    std::shared_ptr<Texture> texture;
    int level = 0;
    bool opaque = false;
    int count = 0;  ///< Vertices that follow the paint.
  };

  int leading = 0;  ///< Vertices that came before the first paint.
  std::vector<Step> steps;
  std::vector<Vertex> vertices;
};

/// One frame as triangles in painting order, which any backend can draw.
class DrawList {
 public:
  struct Batch {
    std::shared_ptr<const Texture> texture;
    Paint paint;
    PixelRect clip;
    int first = 0;  ///< In `Vertices()`, three to a triangle.
    int count = 0;
  };

  /// Empties the list, keeping its memory.
  void Begin(int width, int height, Color background);

  /// Holds from the next `SetPaint` on; it is cut to the screen.
  void SetClip(const Rect& pixels);
  void ClearClip() { clip_ = {0, 0, width_, height_}; }
  /// Whether anything within the points' bounds could be seen.
  bool Shows(std::span<const Vec2> points) const;

  /// Comes before the triangles that it is for.
  void SetPaint(const std::shared_ptr<Texture>& texture, int level = 0, bool opaque = false);
  void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
  /// The corners go round the quad.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  /// `box` as `toScreen` places it, with `uv.min` at `box.min`.
  void AddBox(const Affine& toScreen, const Rect& box, const Rect& uv, Tint tint);

  /// From here to `StopKeeping`, what is put in is also kept in `part`, which must outlast that.
  void StartKeeping(KeptPart& part);
  void StopKeeping();
  /// Puts in what a part kept, batch for batch as the calls that it was kept from would.
  void Add(const KeptPart& part);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Tint Background() const { return background_; }
  /// What the next paint is cut to.
  const PixelRect& Clip() const { return clip_; }
  /// None of them is empty, save perhaps the last.
  const std::vector<Batch>& Batches() const { return batches_; }
  std::span<const Vertex> Vertices(const Batch& batch) const {
    return std::span(vertices_).subspan(batch.first, batch.count);
  }

 private:
  int width_ = 0;
  int height_ = 0;
  Tint background_;
  PixelRect clip_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  KeptPart* keeping_ = nullptr;
  std::size_t keptFrom_ = 0;
};

/// Where two lists first differ in their size, background, batches or vertices, bit for bit; empty where
/// they do not.
std::string DifferenceOf(const DrawList& a, const DrawList& b);

}  // namespace engine
