#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/render/backend/covers.h"
#include "engine/render/backend/damage.h"
#include "engine/render/backend/texture_cache.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"

namespace engine {

/// Draws into memory with bilinear filtering, and only where a frame differs from the one before. The same
/// list always gives the same pixels. What a later quad hides wholly is not drawn, and texels of one colour
/// are not filtered, unless `thorough`, which gives the same pixels more slowly.
class SoftwareBackend {
 public:
  explicit SoftwareBackend(bool thorough = false) : thorough_(thorough) {}

  /// Draws into a picture of its own, which lasts until the next call.
  const Bitmap& Draw(const DrawList& list);
  /// Draws into `target`, which must be of the list's size. Only where the frame differs from the last is it
  /// drawn, so the target must still hold the last frame; a target other than the last is drawn whole.
  void Draw(const DrawList& list, BitmapView target);
  /// For when the last target no longer holds the last frame, though it is where it was: a surface freed
  /// and another made in its place.
  void DrawWholeNext() { damage_ = {}; }
  /// Where the last frame differs from the one before: all of it the first time, in another target, or after
  /// one that failed.
  std::vector<PixelRect> Changed() const { return damage_.Rects(); }

 private:
  /// What is found of an item before it is drawn.
  struct Found {
    Ink ink;
    /// Where it hides what lies behind it.
    PixelRect cover;
    /// The pixels that it can touch.
    PixelRect bounds;
    /// The colour of all the texels that it reads, if they are of one, once it has been drawn.
    std::optional<Pixel> plain;
    bool plainKnown = false;
  };

  Found Find(const DrawList& list, const Damage::Item& item, TexturePage* texture) const;

  bool thorough_;
  TextureCache<TexturePage> textures_;
  Damage damage_;
  Covers covers_;
  std::vector<Covers::Cover> hidden_;
  std::vector<Damage::Item> items_;
  /// For each item, and for those of the frame before.
  std::vector<Found> found_;
  std::vector<Found> earlierFound_;
  /// The tiles to keep, each before the item of its place.
  std::vector<std::pair<int, int>> keeps_;
  /// Where the last frame was drawn.
  BitmapView target_;
  Bitmap picture_;
  /// Each tile as it stood before the first item in it that was new, when it was last drawn.
  Bitmap kept_;
  std::vector<Pixel> scratch_;
  std::vector<Pixel> texels_;
};

}  // namespace engine
