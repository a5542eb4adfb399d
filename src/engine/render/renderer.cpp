#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/visual.h"
#include "engine/scene/scene.h"
#include "engine/ui/debug_overlay.h"

namespace engine {
namespace {

Rect Clipped(const Rect& clip, const Affine& toScreen, Vec2 size) {
  const Vec2 extent{std::abs(toScreen.x.x * size.x) + std::abs(toScreen.y.x * size.y),
                    std::abs(toScreen.x.y * size.x) + std::abs(toScreen.y.y * size.y)};
  const Rect own = Rect::Around(toScreen.origin, extent);
  return {{std::max(clip.min.x, own.min.x), std::max(clip.min.y, own.min.y)},
          {std::min(clip.max.x, own.max.x), std::min(clip.max.y, own.max.y)}};
}

}  // namespace

const DrawList& Renderer::Describe() {
  const Vec2 screen = ScreenSize();
  const Ref<Camera> camera = Camera::Main();
  list_.Begin(screen.x, screen.y, camera ? camera->background : Color::Hex(0x170A40));
  if (camera) {
    const Rect view = camera->View();
    const float scale = screen.y / view.Size().y;
    worldToScreen_ = {{scale, 0}, {0, -scale}, Vec2{-view.min.x, view.max.y} * scale};
    items_.clear();
    for (const Node& root : Roots()) Collect(*root, {.clip = {{}, screen}});
    DrawItems();
  }
  gui::Draw(list_);
  return list_;
}

void Renderer::Collect(const Object& object, Inherited state) {
  state.opacity *= object.Opacity();
  if (!object.IsShown() || state.opacity <= 0) return;
  state.sorting = object.OwnSorting().value_or(state.sorting);
  state.shift += object.DrawShift();
  for (const auto& component : object.Components()) {
    const Visual* visual = component->AsVisual();
    if (visual && visual->IsLive() && visual->color.a > 0) items_.push_back({visual, state});
  }
  if (object.ClipsChildren()) state.clip = Clipped(state.clip, ToScreen(object, state.shift), object.Size());
  for (const Node& child : object.Children()) Collect(*child, state);
}

Affine Renderer::ToScreen(const Object& object, Vec2 shift) const {
  Affine toWorld = object.ToWorld();
  toWorld.origin += shift;
  return worldToScreen_ * toWorld;
}

void Renderer::DrawItems() {
  std::ranges::stable_sort(items_, {}, [](const Item& item) { return item.state.sorting; });
  Painter painter(list_, DensityOf(ScreenSize()));
  const Rect* clip = nullptr;
  for (const auto& [visual, state] : items_) {
    if (!clip || *clip != state.clip) list_.SetClip(*(clip = &state.clip));
    const Color color = visual->color * kWhite.WithAlpha(state.opacity);
    Guarded(
        [&] { visual->Draw({painter, ToScreen(*visual->Self(), state.shift), worldToScreen_.x.x, color}); });
  }
  list_.ClearClip();
}

}  // namespace engine
