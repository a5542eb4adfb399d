#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace engine {

/// Screen pixels to an unscaled art pixel, on a screen of that size.
float DensityOf(Vec2 screen);
/// The level of a texture with `levels` that is fine enough where `texelsPerPixel` are shown at `scale`
/// screen pixels to the art pixel.
int LevelFor(float texelsPerPixel, float scale, int levels);

/// Puts sprites into a draw list, leaving out what cannot be seen. Each `toScreen` maps art pixels, y
/// downward, to the screen; a sprite that is none stands for plain colour.
class Painter {
 public:
  /// `density` is the screen pixels to an unscaled art pixel.
  Painter(DrawList& list, float density) : list_(list), density_(density) {}

  DrawList& List() { return list_; }
  float Density() const { return density_; }
  bool Shows(const Affine& toScreen, const Rect& box) const;

  /// At its own size, with its pivot at the origin.
  void Draw(const Sprite& sprite, const Affine& toScreen, Tint tint);
  /// Stretched over `box`; `part` is the share of it to draw, from its top left.
  void Stretch(const Sprite& sprite, const Affine& toScreen, const Rect& box, Tint tint,
               const Rect& part = {{0, 0}, {1, 1}});
  /// As `Stretch`, but the borders keep their size, shrinking evenly only if the box is too small for them.
  void Slice(const Sprite& sprite, const Affine& toScreen, const Rect& box, Tint tint,
             const Rect& part = {{0, 0}, {1, 1}});
  /// Repeated at its own size from the box's top left.
  void Tile(const Sprite& sprite, const Affine& toScreen, const Rect& box, Tint tint);
  /// The slice of the stretched sprite between two angles, in degrees clockwise from the top.
  void Sector(const Sprite& sprite, const Affine& toScreen, const Rect& box, Tint tint, float from, float to);

  /// For triangles of the caller's own, which show the sprite at `scale` screen pixels to its art pixel.
  void Use(const Sprite& sprite, float scale, bool opaque = false);

 private:
  DrawList& list_;
  float density_;
};

}  // namespace engine
