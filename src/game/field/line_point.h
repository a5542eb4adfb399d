#pragma once

#include <string_view>

#include "game/common/common.h"

namespace engine {
class SpriteRenderer;
}

namespace glimtor {

/// A dot of the aim line. It creeps to where the next dot starts, and then begins again.
class LinePoint final : public Component {
 public:
  /// Call it every frame for as long as the dot is to be seen.
  void Lay(Vec2 startPoint, Vec2 nextPoint, std::string_view sprite);

  Ref<SpriteRenderer> dot;
  /// Shown with the aim booster.
  Ref<SpriteRenderer> halo;
  /// Units a second.
  float speed = 1;
};

}  // namespace glimtor
