#include "engine/host/input.h"

#include <utility>

#include "engine/core/per_launch.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

PerLaunch<InputState> input;

}  // namespace

InputState& Input() { return *input; }

Vec2 InputState::WorldPosition() const { return Camera::Main()->ScreenToWorld(position_); }

void InputState::BeginFrame() {
  escape_ = std::exchange(nextEscape_, false);
  typed_ = std::exchange(nextTyped_, {});
  began_ = ended_ = false;
  if (!held_) hidden_ = overInterface_ = false;

  auto touch = touches_.begin();
  for (; touch != touches_.end() && !began_ && !ended_; ++touch) {
    position_ = touch->position;
    began_ = touch->phase == TouchPhase::kDown && !held_;
    ended_ = touch->phase == TouchPhase::kUp && held_;
  }
  touches_.erase(touches_.begin(), touch);
  held_ = began_ || (held_ && !ended_);
}

}  // namespace engine
