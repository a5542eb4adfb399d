/*
 * Turns a laid-out text into pixels. Every pass of the pen, whether outline, lowered outline or
 * fill, goes through EachShape, which snaps each glyph to a whole pixel and a phase. InkBounds
 * joins the bounds of those shapes into the picture's area; Coverage then copies cached masks into
 * buffers of that area, and Ink colours the fill over the outline. Measuring and drawing must use
 * the same strokes and snapping, since the copying does no clipping. The mask cache is shared by
 * all calls and has no lock.
 */
#include "engine/render/text/inking.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <map>
#include <tuple>

namespace engine {
namespace {

/// Glyphs are placed to this fraction of a pixel along the line, and to whole pixels across it.
constexpr int kPhases = 4;
/// What the heavy fonts are spared of every stroke, in ems. Fattened in full, their dense glyphs would clog.
constexpr float kHeavyAlready = 0.065f;
constexpr std::size_t kMaskBudget = 4 << 20;

// A plain cast would round towards zero, but glyphs left of or above the box's centre have
// negative positions: -0.5 must become -1.
int Floor(float value) { return static_cast<int>(std::floor(value)); }

// The key of the mask cache, so it must hold everything that changes a mask. Fonts compare by
// address, which works because the layout keeps them for the life of the process.
struct Shape {
  auto operator<=>(const Shape&) const = default;

  PangoFont* font;
  unsigned glyph;
  float em;      ///< Pixels.
  float stroke;  ///< Ems.
  int phase;
};

/// How much of each pixel a shape covers.
struct Mask {
  PixelRect bounds;
  int stride = 0;
  std::vector<std::uint8_t> coverage;
};

/// Relative to the glyph's origin, whatever its phase; empty for a blank.
PixelRect BoundsOf(const Shape& shape) {
  PangoRectangle ink;
  pango_font_get_glyph_extents(shape.font, shape.glyph, &ink, nullptr);
  if (ink.width == 0 || ink.height == 0) return {};
  const float scale = shape.em / (kFontSize * PANGO_SCALE), reach = shape.stroke * shape.em / 2 + 1;
  // Right and bottom are exclusive, hence the 1 added after rounding down. The right side gets one
  // more because a phase moves the glyph by up to 3/4 pixel.
  return {Floor(ink.x * scale - reach), Floor(ink.y * scale - reach),
          Floor((ink.x + ink.width) * scale + reach) + 2, Floor((ink.y + ink.height) * scale + reach) + 1};
}

void Trace(cairo_t* cairo, const Shape& shape) {
  cairo_scale(cairo, shape.em / kFontSize, shape.em / kFontSize);
  PangoGlyphInfo info{.glyph = shape.glyph};
  PangoGlyphString glyphs{.num_glyphs = 1, .glyphs = &info};
  cairo_move_to(cairo, 0, 0);
  pango_cairo_glyph_string_path(cairo, shape.font, &glyphs);
  // Keeps the path, which a plain fill would discard before the stroke could use it. Half the
  // stroke falls outside the glyph, so a width of 0.08 at 50 pixels per em adds 2 pixels on each
  // side.
  cairo_fill_preserve(cairo);
  cairo_set_line_width(cairo, shape.stroke * kFontSize);
  cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cairo);
}

Mask DrawMask(const Shape& shape) {
  Mask mask{.bounds = BoundsOf(shape)};
  if (mask.bounds.Empty()) return mask;
  const int width = mask.bounds.right - mask.bounds.left, height = mask.bounds.bottom - mask.bounds.top;
  // Cairo wants rows padded to its own alignment, so a row may be longer than the width and must
  // be stepped over by stride.
  mask.stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
  mask.coverage.resize(static_cast<std::size_t>(mask.stride) * height);
  cairo_surface_t* surface =
      cairo_image_surface_create_for_data(mask.coverage.data(), CAIRO_FORMAT_A8, width, height, mask.stride);
  cairo_t* cairo = cairo_create(surface);
  cairo_translate(cairo, 1. * shape.phase / kPhases - mask.bounds.left, -mask.bounds.top);
  Trace(cairo, shape);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  return mask;
}

/// Lasts until the next call.
const Mask& MaskOf(const Shape& shape) {
  static std::map<Shape, Mask> masks;
  static std::size_t bytes = 0;
  if (const auto found = masks.find(shape); found != masks.end()) return found->second;
  // Emptied before the new mask goes in, so the reference returned below stays valid. References
  // from earlier calls dangle after this.
  if (bytes > kMaskBudget) masks.clear(), bytes = 0;
  const Mask& mask = masks[shape] = DrawMask(shape);
  bytes += mask.coverage.size();
  return mask;
}

/// One pass of the pen over all glyphs.
struct Stroke {
  float width;  ///< Ems, as is the drop.
  float drop = 0;
};

/// Calls `visit` with each glyph's shape and the pixel of its origin.
void EachShape(const TextLayout& layout, float scale, Stroke stroke, auto visit) {
  const float em = layout.fontSize * scale;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    const Vec2 origin = glyph.origin * scale;
    // An origin at -2.3 gives pixel -3 and phase 2, as 0.7 * 4 is 2.8. For an origin just below a
    // whole number the difference can round to 1, and the minimum then keeps the phase at 3.
    const int x = Floor(origin.x), phase = std::min(Floor((origin.x - x) * kPhases), kPhases - 1);
    const float width = glyph.heavy ? std::max(0.f, stroke.width - kHeavyAlready) : stroke.width;
    visit(Shape{glyph.font, glyph.id, em, width, phase}, x,
          Floor(origin.y + .5f) + Floor(stroke.drop * em + .5f));
  }
}

std::vector<Stroke> OutlineStrokes(const Lettering& style) {
  if (style.outline.a <= 0) return {};
  return {{style.outlineWidth}, {style.outlineWidth, style.outlineDrop}};
}

// `area` must contain every shape of these strokes. Without strokes the result is all zeros but
// still full size, so Ink can index it alongside the fill.
std::vector<std::uint8_t> Coverage(const TextLayout& layout, float scale, const std::vector<Stroke>& strokes,
                                   PixelRect area) {
  const int width = area.right - area.left;
  std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * (area.bottom - area.top));
  for (const Stroke stroke : strokes) {
    EachShape(layout, scale, stroke, [&](const Shape& shape, int x, int y) {
      const Mask& mask = MaskOf(shape);
      const auto [left, top, right, bottom] = mask.bounds;
      for (int row = top; row < bottom; ++row) {
        const std::uint8_t* from = &mask.coverage[(row - top) * mask.stride];
        std::uint8_t* to = &coverage[(y + row - area.top) * width + x + left - area.left];
        // The maximum, not the sum, keeps overlapping glyphs and passes from building up darker
        // seams at their soft edges.
        for (int i = 0; i < right - left; ++i) to[i] = std::max(to[i], from[i]);
      }
    });
  }
  return coverage;
}

}  // namespace

PixelRect InkBounds(const TextLayout& layout, const Lettering& style, float scale) {
  PixelRect all{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  std::vector<Stroke> strokes = OutlineStrokes(style);
  strokes.push_back({style.fatten});
  for (const Stroke stroke : strokes) {
    EachShape(layout, scale, stroke, [&](const Shape& shape, int x, int y) {
      const PixelRect one = BoundsOf(shape);
      if (one.Empty()) return;
      all = {std::min(all.left, x + one.left), std::min(all.top, y + one.top),
             std::max(all.right, x + one.right), std::max(all.bottom, y + one.bottom)};
    });
  }
  if (all.Empty()) return {};
  // Rounds outwards for negative sides too: a left of -5 becomes -8, and a right of 5 becomes 8.
  return {all.left & ~3, all.top & ~3, (all.right + 3) & ~3, (all.bottom + 3) & ~3};
}

Bitmap Ink(const TextLayout& layout, const Lettering& style, float scale) {
  const PixelRect area = InkBounds(layout, style, scale);
  const auto outline = Coverage(layout, scale, OutlineStrokes(style), area);
  const auto fill = Coverage(layout, scale, {{style.fatten}}, area);
  const Tint back = Tint::Of(style.outline), front = Tint::Of(style.color);

  Bitmap bitmap(area.right - area.left, area.bottom - area.top);
  for (std::size_t i = 0; i < fill.size(); ++i) {
    // The outline shows only where the fill leaves room: with 100 of fill over a full outline, 155
    // remains. The two never exceed 255 together, so a mixed channel cannot spill into its
    // neighbour's byte while the tints' channels stay within 255.
    const unsigned over = fill[i], under = outline[i] * (255 - over) / 255;
    const auto mixed = [&](auto channel) {
      return (front.*channel * over + back.*channel * under + 127) / 255;
    };
    bitmap.pixels[i] = mixed(&Tint::a) << 24 | mixed(&Tint::r) << 16 | mixed(&Tint::g) << 8 | mixed(&Tint::b);
  }
  return bitmap;
}

}  // namespace engine
