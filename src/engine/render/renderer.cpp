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
    if (!keeps_ || collectedAt_ != Object::TreeChanges() || collectedFor_ != screen) {
      items_.clear();
      shifts_.clear();
      clips_.clear();
      for (const Node& root : Roots()) Collect(*root, {});
      std::ranges::stable_sort(items_, {}, [](const Item& item) { return item.state.sorting; });
      collectedAt_ = Object::TreeChanges();
      collectedFor_ = screen;
    }
    Place(screen);
    DrawItems(screen);
  }
  gui::Draw(list_);
  return list_;
}

// A visual that is clear is collected all the same, and passed over when drawn, so that it may change its
// colour unmarked. An object without a draw shift adds none: the sum of the shifts above it, which began
// at +0, is never -0, so that adding a zero would change no bit.
void Renderer::Collect(const Object& object, Inherited state) {
  state.opacity *= object.Opacity();
  if (!object.IsShown() || state.opacity <= 0) return;
  state.sorting = object.OwnSorting().value_or(state.sorting);
  if (object.DrawShift() != Vec2{}) {
    shifts_.push_back({&object, state.shift, {}});
    state.shift = static_cast<int>(shifts_.size()) - 1;
  }
  for (const auto& component : object.Components()) {
    const Visual* visual = component->AsVisual();
    if (visual && visual->IsLive()) items_.push_back({visual, &object, state});
  }
  if (object.ClipsChildren()) {
    clips_.push_back({&object, state.shift, state.clip, {}});
    state.clip = static_cast<int>(clips_.size()) - 1;
  }
  for (const Node& child : object.Children()) Collect(*child, state);
}

// Each shift and clip comes after the one that it lies within.
void Renderer::Place(Vec2 screen) {
  for (Shift& shift : shifts_)
    shift.total = (shift.outer < 0 ? Vec2{} : shifts_[shift.outer].total) + shift.object->DrawShift();
  for (Clip& clip : clips_) {
    const Rect outer = clip.outer < 0 ? Rect{{}, screen} : clips_[clip.outer].pixels;
    clip.pixels = Clipped(outer, ToScreen(*clip.object, clip.shift), clip.object->Size());
  }
}

Affine Renderer::ToScreen(const Object& object, int shift) const {
  Affine toWorld = object.ToWorld();
  toWorld.origin += shift < 0 ? Vec2{} : shifts_[shift].total;
  return worldToScreen_ * toWorld;
}

// The visuals and objects lie all over memory, and waiting for them took most of the walk, so each is
// asked for some items before it is drawn: the visual and its object first, and what the visual kept once
// the visual itself has come.
void Renderer::DrawItems(Vec2 screen) {
  constexpr std::size_t kFetchAhead = 32;
  Painter painter(list_, DensityOf(screen));
  const Rect whole{{}, screen};
  const Rect* clip = nullptr;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (i + kFetchAhead < items_.size()) {
      items_[i + kFetchAhead].visual->Fetch();
      items_[i + kFetchAhead].object->FetchPlace();
    }
    if (i + kFetchAhead / 2 < items_.size()) items_[i + kFetchAhead / 2].visual->FetchKept();
    const auto& [visual, object, state] = items_[i];
    if (!(visual->color.a > 0)) continue;
    const Rect& own = state.clip < 0 ? whole : clips_[state.clip].pixels;
    if (!clip || *clip != own) list_.SetClip(*(clip = &own));
    const Color color = visual->color * kWhite.WithAlpha(state.opacity);
    const DrawContext context{painter, ToScreen(*object, state.shift), worldToScreen_.x.x, color};
    Guarded([&] { keeps_ ? visual->DrawKept(context) : visual->Draw(context); });
  }
  list_.ClearClip();
}

}  // namespace engine
