#pragma once

#include "engine/render/visual.h"

namespace glimtor {

/// A person's picture in pixel space. Whatever its size and shape, its middle fills the object's size.
class Portrait final : public engine::SpriteVisual {
 public:
  Portrait() : SpriteVisual("ui/avatar") {}

  /// No picture changes nothing.
  void SetPicture(const engine::Sprite& picture);
  bool HasPicture() const { return Sprite().empty(); }

  void Draw(const engine::DrawContext& context) const override;
};

}  // namespace glimtor
