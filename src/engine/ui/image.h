#pragma once

#include <optional>
#include <tuple>

#include "engine/render/visual.h"

namespace engine {

/// A sprite in pixel space: under a canvas, or under `AddPixelSpace` in the world. On an object without
/// a size it is as large as it was drawn, with its pivot on the object; otherwise it fills that size.
class Image final : public SpriteVisual {
 public:
  enum class Fit {
    kAuto,     // Nine-slice if the sprite has borders, else as large as fits without distortion.
    kStretch,  // Ignores borders and proportions.
    kCover,    // As small as covers the size without distortion; the rest is cut off.
    kTile,
  };
  enum class Fill { kWhole, kHorizontal, kRadial };

  explicit Image(std::string_view sprite = {}) : SpriteVisual(sprite) {}

  /// Shows a PNG or JPEG in place of the sprite. False, and nothing changes, when it can't be read.
  bool SetPicture(std::string_view encoded);
  /// The same for rows of red, green, blue and alpha bytes, top row first, such as a video's frame.
  void SetPixels(int width, int height, const std::uint8_t* rgba);

  void Draw(const DrawContext& context) const override;

  /// A sprite that is sliced only sideways has its borders scaled with the height; any sliced
  /// sprite has them scaled down where they would not fit.
  Fit fit = Fit::kAuto;
  /// Shows only the share `fillAmount`: from the left, or clockwise from the top.
  Fill fill = Fill::kWhole;
  float fillAmount = 1;

 private:
  bool Keeps() const override { return true; }
  bool SameAsDrawn() const override;

  mutable std::optional<std::tuple<engine::Sprite, Fit, Fill, float, Vec2>> drawn_;
};

}  // namespace engine
