/*
 * Turns sprites and plain boxes into quads and triangles in a DrawList. A shape is dropped if it
 * has no area or the list says it cannot show; otherwise Use sets its paint before its geometry is
 * added. Parts of a box travel as shares from 0 to 1, so that one share cuts the box and the
 * sprite's uv alike. Draw and Tile end in Stretch, as does Slice for a sprite without borders.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>

#include "engine/render/camera.h"

namespace engine {
namespace {

/// Bilinear filtering is smooth up to about two texels a pixel; from here on the next level is used.
constexpr float kMostTexelsPerPixel = 2.1f;

Vec2 Over(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
Vec2 At(const Rect& rect, Vec2 share) { return rect.min + rect.Size() * share; }
Rect PartOf(const Rect& rect, const Rect& part) { return {At(rect, part.min), At(rect, part.max)}; }
Rect UvOf(const Sprite& sprite) { return sprite ? sprite.Data().uv : Rect{}; }

// Rectangles that lie apart give one whose max is below its min, which HasArea then turns down.
Rect Common(const Rect& a, const Rect& b) {
  return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
          {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}
bool HasArea(const Rect& rect) { return rect.max.x > rect.min.x && rect.max.y > rect.min.y; }
bool Covers(const Sprite& sprite, Tint tint) { return tint.a == 255 && (!sprite || sprite.Data().opaque); }

// The axis that is enlarged more decides, so that the chosen level is fine enough for both.
float ScaleOf(const Affine& toScreen, Vec2 stretch = {1, 1}) {
  return std::max(Length(toScreen.x) * stretch.x, Length(toScreen.y) * stretch.y);
}

}  // namespace

float DensityOf(Vec2 screen) { return std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y); }

// Each level halves the texels. With 4 texels to the art pixel at scale 0.5, 4 exceeds 1.05 and
// 2.1 but not 4.2, so level 2 is taken if there are at least three levels; otherwise the last one.
int LevelFor(float texelsPerPixel, float scale, int levels) {
  int level = 0;
  while (level + 1 < levels && texelsPerPixel > kMostTexelsPerPixel * scale * static_cast<float>(1 << level))
    ++level;
  return level;
}

bool Painter::Shows(const Affine& toScreen, const Rect& box) const {
  return list_.Shows(std::array{toScreen.Point(box.min), toScreen.Point({box.max.x, box.min.y}),
                                toScreen.Point(box.max), toScreen.Point({box.min.x, box.max.y})});
}

// Images made by Loose have no name, so the cap by density does not touch them.
void Painter::Use(const Sprite& sprite, float scale, bool opaque) {
  if (!sprite) return list_.SetPaint(nullptr, 0, opaque);
  const SpriteData& data = sprite.Data();
  // Art is never taken finer than the screen needs at rest, or one swelling sprite would load a big page.
  if (!data.name.empty()) scale = std::min(scale, density_);
  list_.SetPaint(data.texture, LevelFor(data.texelsPerPixel, scale, data.texture->Levels()), opaque);
}

void Painter::Draw(const Sprite& sprite, const Affine& toScreen, Tint tint) {
  if (!sprite) return;
  const SpriteData& data = sprite.Data();
  Stretch(sprite, toScreen, {-data.pivot, data.size - data.pivot}, tint);
}

void Painter::Stretch(const Sprite& sprite, const Affine& toScreen, const Rect& box, Tint tint,
                      const Rect& part) {
  const Vec2 size = sprite ? sprite.Size() : box.Size();
  // Ink is kept in art pixels and becomes shares here: ink from 10 to 90 in a sprite 100 wide
  // leaves .1 to .9 to draw.
  const Rect inked =
      sprite ? Common(part, {Over(sprite.Data().ink.min, size), Over(sprite.Data().ink.max, size)}) : part;
  if (!HasArea(box) || !HasArea(inked) || !Shows(toScreen, PartOf(box, inked))) return;
  Use(sprite, ScaleOf(toScreen, Over(box.Size(), size)), Covers(sprite, tint));
  list_.AddBox(toScreen, PartOf(box, inked), PartOf(UvOf(sprite), inked), tint);
}

void Painter::Slice(const Sprite& sprite, const Affine& toScreen, const Rect& box, Tint tint,
                    const Rect& part) {
  const Vec2 borders = sprite ? sprite.Data().sliceLeftTop + sprite.Data().sliceRightBottom : Vec2{};
  if (borders == Vec2{}) return Stretch(sprite, toScreen, box, tint, part);
  if (!HasArea(box) || !Shows(toScreen, box)) return;
  const SpriteData& data = sprite.Data();
  // Along an axis with no borders the sprite is scaled whole, and its ends keep their shape by following.
  const Vec2 room = Over(box.Size(), borders), stretch = Over(box.Size(), data.size);
  // An axis without borders has infinite room and so sets no limit. Where both axes have borders,
  // 40 pixels of them in a box 30 wide give .75, and a border of 20 is drawn 15 wide.
  const float scale = std::min({borders.y == 0 ? stretch.y : borders.x == 0 ? stretch.x : 1, room.x, room.y});
  const std::array<Vec2, 4> cuts{box.min, box.min + data.sliceLeftTop * scale,
                                 box.max - data.sliceRightBottom * scale, box.max};
  const std::array<Vec2, 4> uv{data.uv.min, At(data.uv, Over(data.sliceLeftTop, data.size)),
                               At(data.uv, Over(data.size - data.sliceRightBottom, data.size)), data.uv.max};
  // The whole box is taken as it is, since min + (max - min) may round to something other than
  // max.
  const Rect wanted = part == Rect{{0, 0}, {1, 1}} ? box : PartOf(box, part);

  // The level follows the scale of the borders, not that of the stretched middle.
  Use(sprite, ScaleOf(toScreen) * scale, Covers(sprite, tint));
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      const Rect cellUv{{uv[column].x, uv[row].y}, {uv[column + 1].x, uv[row + 1].y}};
      const Rect drawn = Common(cell, wanted);
      // This also passes over cells without width or height, which the division below could not
      // take.
      if (!HasArea(drawn)) continue;
      const Rect share{Over(drawn.min - cell.min, cell.Size()), Over(drawn.max - cell.min, cell.Size())};
      list_.AddBox(toScreen, drawn, PartOf(cellUv, share), tint);
    }
  }
}

void Painter::Tile(const Sprite& sprite, const Affine& toScreen, const Rect& box, Tint tint) {
  if (!sprite) return Stretch(sprite, toScreen, box, tint);
  if (!Shows(toScreen, box)) return;
  const Vec2 size = sprite.Size();
  for (Vec2 corner = box.min; corner.y < box.max.y; corner.y += size.y) {
    for (corner.x = box.min.x; corner.x < box.max.x; corner.x += size.x) {
      // The last tile of a row or column is cut, not squeezed: in a box 250 wide, the third tile
      // of 100 starts at 200 and shows half of itself.
      Stretch(sprite, toScreen, {corner, corner + size}, tint,
              Common({{}, {1, 1}}, {{}, Over(box.max - corner, size)}));
    }
  }
}

void Painter::Sector(const Sprite& sprite, const Affine& toScreen, const Rect& box, Tint tint, float from,
                     float to) {
  if (!HasArea(box) || !Shows(toScreen, box)) return;
  const auto vertex = [&](Vec2 share) {
    return Vertex{toScreen.Point(At(box, share)), tint, At(UvOf(sprite), share)};
  };
  const auto rim = [&](float degrees) {
    const Vec2 ray = Direction(degrees - 90);
    // Dividing by twice the longer component puts the point on the box's edge: a ray of (.6, .8)
    // ends at the share (.875, 1).
    return vertex(Vec2{.5f, .5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  Use(sprite, ScaleOf(toScreen, sprite ? Over(box.Size(), sprite.Size()) : Vec2{1, 1}));
  while (from < to) {
    // Triangles break at the corners, because a straight side across one would cut it off: 0 to
    // 180 becomes 0 to 45, 45 to 135 and 135 to 180. The small addend makes an angle rounded to
    // just below a corner count as having reached it.
    const float nextCorner = 45 + 90 * (std::floor((from - 45) / 90 + 1e-4f) + 1);
    const float next = std::min(to, nextCorner);
    list_.AddTriangle(vertex({.5f, .5f}), rim(from), rim(next));
    from = next;
  }
}

}  // namespace engine
