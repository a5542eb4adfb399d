#include "engine/render/visual.h"

#include <cstring>
#include <type_traits>

#include "engine/render/painter.h"
#include "engine/scene/object.h"

namespace engine {

// One that is not live is not drawn, and the change that ended its life was marked.
Visual::~Visual() {
  if (IsLive()) Object::MarkTreeChanged();
}

void Visual::OnLiveChanged() { Object::MarkTreeChanged(); }

void Visual::DrawKept(const DrawContext& context) const {
  if (!Keeps()) return Draw(context);
  DrawList& list = context.painter.List();
  // Compared bit for bit, so that a kept part is given again only where drawing would repeat every bit.
  static_assert(sizeof(Surroundings) == 23 * 4 && std::is_trivially_copyable_v<Surroundings>);
  const Surroundings now{context.toScreen,         context.pixelsPerUnit, context.color, color,
                         static_cast<int>(blend),  list.Clip(),           list.Width(),  list.Height(),
                         context.painter.Density()};
  // Asked first, so that it always remembers what it compared.
  const bool same = SameAsDrawn();
  if (!kept_) kept_ = std::make_unique<Kept>();
  if (same && kept_->valid && std::memcmp(&kept_->drawnIn, &now, sizeof now) == 0)
    return list.Add(kept_->part);
  // A drawing that fails is not kept.
  kept_->valid = false;
  list.StartKeeping(kept_->part);
  try {
    Draw(context);
  } catch (...) {
    list.StopKeeping();
    throw;
  }
  list.StopKeeping();
  kept_->drawnIn = now;
  kept_->valid = true;
}

void Visual::FetchKept() const {
  const Kept* kept = kept_.get();
  if (!kept) return;
  __builtin_prefetch(kept);
  __builtin_prefetch(&kept->part);
  __builtin_prefetch(kept->part.vertices.data());
}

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
