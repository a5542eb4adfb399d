#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/blend.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class Painter;

/// What a visual is drawn with.
struct DrawContext {
  Painter& painter;
  Affine toScreen;      ///< From its object's own space.
  float pixelsPerUnit;  ///< Screen pixels to a world unit.
  Color color;          ///< Its own, with the opacity of the tree.

  /// From pixels whose y points down, `unit` of which make a local unit.
  Affine FromPixels(float unit = 1) const { return {toScreen.x / unit, toScreen.y / -unit, toScreen.origin}; }
};

/// A component that is drawn, while it is live, with its object's transform, sorting and opacity.
class Visual : public Component {
 public:
  /// Multiplies the picture's own colours.
  Color color;
  Blend blend = Blend::kNormal;

  const Visual* AsVisual() const final { return this; }
  /// Must change nothing that the game can see.
  virtual void Draw(const DrawContext& context) const = 0;
};

/// A visual that shows one sprite, by its name "sheet/name". The empty name shows nothing.
class SpriteVisual : public Visual {
 public:
  const std::string& Sprite() const { return name_; }
  /// An unknown name is a fault.
  void SetSprite(std::string_view name);

 protected:
  explicit SpriteVisual(std::string_view sprite) { SetSprite(sprite); }

  const engine::Sprite& Picture() const { return picture_; }
  /// Shows a picture that has no name.
  void Show(engine::Sprite picture);

 private:
  std::string name_;
  engine::Sprite picture_;
};

/// The size at which a sprite was drawn, in reference pixels.
Vec2 SpriteSize(std::string_view name);

}  // namespace engine
