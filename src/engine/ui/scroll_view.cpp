/*
 * Scrolls a content inside a view and lines up children in a row or a column. A drag goes through
 * BeginDrag, DragTo and EndDrag, which change offset_ and measure speed_; with no finger down,
 * LateUpdate lets Glide use up that speed and draw an overpulled offset back. PlaceContent turns
 * the offset into a position each frame, after Stack, whose lower Order runs first, has set the
 * length.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace engine {
namespace {

constexpr float kGlideDecay = 3;     // A second.
constexpr float kSpringBack = 14;    // A second.
constexpr float kOverpull = 0.35f;   // The share of a drag past an end that the content follows.
constexpr float kSlowestGlide = 12;  // Pixels a second.

float LengthAlong(Axis axis, Vec2 size) { return axis == Axis::kHorizontal ? size.x : size.y; }

/// The way in which content runs: to the right, or down.
Vec2 Forward(Axis axis) { return axis == Axis::kHorizontal ? Vec2{1, 0} : Vec2{0, -1}; }

/// Moves the object along the axis only.
void PlaceAlong(Axis axis, Object& object, float distance) {
  const Vec2 now = object.LocalPosition();
  const Vec2 place = axis == Axis::kHorizontal ? Vec2{distance, now.y} : Vec2{now.x, -distance};
  if (place != now) object.SetLocalPosition(place);
}

}  // namespace

float ScrollView::MostOffset() const {
  return std::max(0.f, LengthAlong(axis_, content_->Size() - Self()->Size()));
}

void ScrollView::SetOffset(float offset) {
  offset_ = offset;
  speed_ = 0;
  PlaceContent();
}

void ScrollView::OnEnable() {
  Widget::OnEnable();
  Self()->SetClipsChildren(true);
  PlaceContent();
}

void ScrollView::OnDisable() {
  Widget::OnDisable();
  dragged_ = false;
  speed_ = 0;
}

void ScrollView::LateUpdate() {
  if (!dragged_) Glide(Clock().UnscaledDelta());
  PlaceContent();
}

void ScrollView::BeginDrag(Vec2 point) {
  dragged_ = true;
  speed_ = 0;
  grip_ = offset_ + Along(point);
  onBeginDrag.Raise();
}

void ScrollView::DragTo(Vec2 point) {
  if (!dragged_) return;
  const float pulled = grip_ - Along(point);
  // Past an end only kOverpull of the excess counts: with the end at 200 and a pull to 220, the
  // target is 220 - 20 * 0.65 = 207.
  const float step = pulled - Overshoot(pulled) * (1 - kOverpull) - offset_;
  // Averaged, since a finger reports less evenly than frames come.
  if (const float seconds = Clock().UnscaledDelta(); seconds > 0) speed_ = Lerp(speed_, step / seconds, 0.4f);
  if (step == 0) return;
  offset_ += step;
  PlaceContent();
  onDrag.Raise();
}

void ScrollView::EndDrag() {
  if (!dragged_) return;
  dragged_ = false;
  if (!inertia) speed_ = 0;
  onEndDrag.Raise();
}

void ScrollView::Glide(float seconds) {
  offset_ += speed_ * seconds;
  const float overshoot = Overshoot(offset_);
  speed_ *= std::exp(-(overshoot == 0 ? kGlideDecay : 2 * kSpringBack) * seconds);
  if (std::abs(speed_) < kSlowestGlide) speed_ = 0;
  // The spring closes a share that depends on the elapsed time, about 21 % in 1/60 s, and the last
  // half pixel goes at once, since the decay alone would never quite arrive.
  offset_ -= std::abs(overshoot) < 0.5f ? overshoot : overshoot * (1 - std::exp(-kSpringBack * seconds));
}

float ScrollView::Along(Vec2 point) const {
  return Dot(Self()->ToWorld().InversePoint(point), Forward(axis_));
}

float ScrollView::Overshoot(float offset) const { return offset - std::clamp(offset, 0.f, MostOffset()); }

void ScrollView::PlaceContent() {
  // Positions are those of centres, so a view of 100 and a content of 300 give 100 at offset 0,
  // where their first edges meet, and -100 at offset 200, where their last ones do.
  PlaceAlong(axis_, *content_, LengthAlong(axis_, content_->Size() - Self()->Size()) / 2 - offset_);
}

void Stack::Arrange() {
  const auto counts = [](Node child) { return child->IsActive() && !child->IsDoomed(); };
  // Starts one gap short, as n children have n - 1 gaps: sizes 40 and 60 with gap 10 and padding 5
  // give a length of 120 and centres at -35 and 25.
  float length = -gap_;
  for (const Node child : Self()->Children()) {
    if (counts(child)) length += LengthAlong(axis_, child->Size()) + gap_;
  }
  length = std::max(length, 0.f) + 2 * padding_;
  const Vec2 size = Self()->Size();
  Self()->SetSize(axis_ == Axis::kHorizontal ? Vec2{length, size.y} : Vec2{size.x, length});

  float start = padding_ - length / 2;
  for (const Node child : Self()->Children()) {
    if (!counts(child)) continue;
    const float own = LengthAlong(axis_, child->Size());
    PlaceAlong(axis_, *child, start + own / 2);
    start += own + gap_;
  }
}

}  // namespace engine
