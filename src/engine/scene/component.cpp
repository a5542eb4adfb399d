#include "engine/scene/component.h"

#include "engine/core/fault.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || removed_) return;
  enabled_ = enabled;
  if (awake_) Refresh();
}

void Component::Remove() {
  if (removed_) return;
  SetEnabled(false);
  removed_ = true;
  World::Current().Doom(this);
}

void Component::Refresh() {
  if (!awake_) {
    if (!object_->IsShown()) return;
    awake_ = true;
    Guarded([this] { Wake(); });
  }
  const bool live = enabled_ && object_->IsShown();
  if (live == live_) return;
  live_ = live;
  OnLiveChanged();
  Guarded([&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace engine
