#pragma once

#include <optional>
#include <tuple>

#include "engine/render/visual.h"

namespace engine {

/// A sprite in the world, its pivot on the object, `kPixelsPerUnit` of its pixels to a local unit.
class SpriteRenderer final : public SpriteVisual {
 public:
  explicit SpriteRenderer(std::string_view sprite = {}) : SpriteVisual(sprite) {}

  void Draw(const DrawContext& context) const override;

  /// Repeats the sprite to the left and the right as far as the view reaches.
  bool repeatsSideways = false;

 private:
  bool Keeps() const override { return true; }
  bool SameAsDrawn() const override;

  mutable std::optional<std::tuple<engine::Sprite, bool>> drawn_;
};

}  // namespace engine
