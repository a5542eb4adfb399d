#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class Blend { kNormal, kAdditive };

/// A component that is drawn, while it is live, with its object's transform, sorting and opacity.
class Visual : public Component {
 public:
  /// Multiplies the picture's own colours.
  Color color;
  Blend blend = Blend::kNormal;
};

/// A visual that shows one sprite, by its name "sheet/name". The empty name shows nothing.
class SpriteVisual : public Visual {
 public:
  const std::string& Sprite() const { return sprite_; }
  /// An unknown name is a fault.
  void SetSprite(std::string_view name) { sprite_ = name; }

 protected:
  explicit SpriteVisual(std::string_view sprite) { SetSprite(sprite); }

 private:
  std::string sprite_;
};

/// The size at which a sprite was drawn, in reference pixels.
Vec2 SpriteSize(std::string_view name);

}  // namespace engine
