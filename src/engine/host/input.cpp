/*
 * Queues what the window feeds and deals it out frame by frame. The debug GUI has first claim on
 * it; the rest waits until `BeginFrame` moves it into the state that the getters read.
 */
#include "engine/host/input.h"

#include <utility>

#include "engine/core/per_launch.h"
#include "engine/render/camera.h"
#include "engine/ui/debug_overlay.h"

namespace engine {
namespace {

PerLaunch<InputState> input;

}  // namespace

InputState& Input() { return *input; }

Vec2 InputState::WorldPosition() const { return Camera::Main()->ScreenToWorld(position_); }

void InputState::FeedTouch(TouchPhase phase, Vec2 screenPosition) {
  if (gui::TakeTouch(phase, {screenPosition.x, ScreenSize().y - screenPosition.y})) return;
  touches_.push_back({phase, screenPosition});
}

void InputState::FeedEscape() {
  if (gui::IsTyping()) return gui::Type("\n");
  nextEscape_ = true;
}

void InputState::FeedText(std::string_view text) {
  if (gui::IsTyping()) return gui::Type(text);
  nextTyped_ += text;
}

void InputState::BeginFrame() {
  escape_ = std::exchange(nextEscape_, false);
  typed_ = std::exchange(nextTyped_, {});
  began_ = ended_ = false;
  // A touch released in this frame is still held here, so it stays hidden for its `TouchEnded`
  // too.
  if (!held_) hidden_ = overInterface_ = false;

  // Down, move and up fed together give a press in this frame; the move and the release wait for
  // the next.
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
