#include "engine/render/visual.h"

namespace engine {

void SpriteVisual::SetSprite(std::string_view name) {
  if (name == name_ && !name.empty()) return;
  picture_ = engine::Sprite(name);
  name_ = name;
}

void SpriteVisual::Show(engine::Sprite picture) {
  picture_ = std::move(picture);
  name_.clear();
}

Vec2 SpriteSize(std::string_view name) { return Sprite(name).Size(); }

}  // namespace engine
