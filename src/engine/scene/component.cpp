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
  if (removed_) return;
  if (!awake_) {
    if (!object_->IsShown()) return;
    awake_ = true;
    bool woke = false;
    Guarded([this, &woke] {
      Wake();
      woke = true;
    });
    // What a wake that faulted left half-made is never called on: the scene goes on without it.
    if (!woke) {
      awake_ = false;
      return Remove();
    }
  }
  const bool live = enabled_ && object_->IsShown();
  if (live == live_) return;
  live_ = live;
  OnLiveChanged();
  Guarded([&] { live ? OnEnable() : OnDisable(); });
}

}  // namespace engine
