/*
 * Follows one touch at a time from press to lift and decides who gets it. Route reads the input
 * and runs Begin, Move and End, which share touch_: Begin picks the widget, scroll view or
 * collider, Move may hand the touch over to the scroll view, and End delivers the tap or click.
 * The static queries use the same hit tests, so they rank what lies under a point as a real touch
 * does.
 */
#include "engine/ui/touch_router.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/host/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_field.h"

namespace engine {
namespace {

/// A finger that has gone further than this many reference pixels is dragging.
constexpr float kDragDistance = 16;

// The smaller ratio counts: a screen of twice the reference width and three times its height gives
// 2, so a drag begins past 32 pixels.
float ScreenPixelsPerReferencePixel() {
  return std::min(ScreenSize().x / kReferenceSize.x, ScreenSize().y / kReferenceSize.y);
}

Vec2 InWorld(Vec2 screenPoint) { return Camera::Main()->ScreenToWorld(screenPoint); }

/// The object's index among its siblings, after those of all above it.
std::vector<std::ptrdiff_t> PlaceInTree(Node object) {
  std::vector<std::ptrdiff_t> place;
  for (; object; object = object->Parent()) {
    const std::vector<Node>& siblings = object->Parent() ? object->Parent()->Children() : Roots();
    // Each index is put in front, so the root's comes first and the vectors compare from the root
    // down: {0, 2} beats {0, 1, 5}, and a child {0, 3} beats its parent {0}.
    place.insert(place.begin(), std::ranges::find(siblings, object) - siblings.begin());
  }
  return place;
}

Ref<Widget> FrontWidgetAt(Vec2 point) {
  Ref<Widget> front;
  for (const Ref<Widget> widget : Widget::AllLive()) {
    if (!widget->Contains(point)) continue;
    // Widgets on one object tie in IsInFront, so there one that answers taps replaces one that
    // only blocks.
    const bool sharesObject = front && front->Self() == widget->Self();
    if (!front || (sharesObject ? widget->AnswersTaps() : IsInFront(widget->Self(), front->Self())))
      front = widget;
  }
  return front;
}

Ref<ScrollView> ScrollViewAround(Node object) {
  for (; object; object = object->Parent()) {
    const Ref<ScrollView> view = object->Find<ScrollView>();
    if (view && view->IsLive() && view->IsInteractable()) return view;
  }
  return nullptr;
}

void TellBehaviours(Node object, void (Behaviour::*callback)()) {
  for (const Ref<Behaviour> behaviour : object->All<Behaviour>()) {
    // Checked right before each call, since an earlier callback may have switched this one off.
    if (behaviour->IsLive()) Guarded([&] { (*behaviour.*callback)(); });
  }
}

bool IsUsable(Ref<Widget> widget) { return widget && widget->IsLive() && widget->IsInteractable(); }

}  // namespace

bool IsInFront(Node a, Node b) {
  const Sorting first = a->EffectiveSorting(), second = b->EffectiveSorting();
  return first != second ? first > second : PlaceInTree(a) > PlaceInTree(b);
}

void TouchRouter::Route() {
  const InputState& input = Input();
  if (!input.TypedText().empty() && TextField::Focused())
    Guarded([&] { TextField::Focused()->Type(input.TypedText()); });
  if (!Camera::Main()) return;
  const Vec2 point = input.ScreenPosition();
  if (input.RawBegan()) Guarded([&] { Begin(point); });
  // On the frame of the lift Move comes before End, so the last point can still turn the touch
  // into a drag before End judges it.
  if (input.RawHeld() || input.RawEnded()) Guarded([&] { Move(point); });
  if (input.RawEnded()) Guarded([&] { End(point); });
}

void TouchRouter::Begin(Vec2 screenPoint) {
  touch_ = {.start = screenPoint};
  const Ref<Widget> widget = FrontWidgetAt(InWorld(screenPoint));
  Input().SetOverInterface(static_cast<bool>(widget));
  if (const Ref<TextField> field = TextField::Focused(); field && field != widget) field->Blur();
  if (widget) {
    if (const Ref<Canvas> canvas = Canvas::Of(widget->Self()); canvas && canvas->exclusive)
      Input().HideTouch();
    // One that is not interactable is not remembered, yet it still keeps the touch from the
    // colliders behind it and can lie in a view that scrolls.
    if (widget->IsInteractable()) touch_.widget = widget;
    if (!widget->KeepsDrags()) touch_.scroller = ScrollViewAround(widget->Self());
    // Setting the same offset clears the speed, so a finger stops a gliding view.
    if (touch_.scroller) touch_.scroller->SetOffset(touch_.scroller->Offset());
  } else if (const Ref<Collider> collider = PressableAt(InWorld(screenPoint))) {
    touch_.pressable = collider->Self();
    TellBehaviours(touch_.pressable, &Behaviour::OnPressDown);
  }
}

void TouchRouter::Move(Vec2 screenPoint) {
  if (!touch_.isDrag &&
      Distance(screenPoint, touch_.start) > kDragDistance * ScreenPixelsPerReferencePixel()) {
    touch_.isDrag = true;
    if (touch_.scroller && touch_.scroller->IsLive()) {
      if (const Ref<Widget> pressed = std::exchange(touch_.widget, nullptr)) pressed->SetPressed(false);
      // Starts from the first point, not the present one, so the distance spent on passing the
      // threshold is scrolled too.
      touch_.scroller->BeginDrag(InWorld(touch_.start));
    }
  }
  const Vec2 point = InWorld(screenPoint);
  if (touch_.scroller) touch_.scroller->DragTo(point);
  // A widget that goes off in mid-touch is forgotten for the rest of it, even if it comes back.
  if (!IsUsable(touch_.widget)) {
    touch_.widget = nullptr;
    return;
  }
  touch_.widget->SetPressed(!touch_.isDrag || touch_.widget->KeepsDrags() || touch_.widget->Contains(point));
  touch_.widget->OnFingerAt(point);
}

void TouchRouter::End(Vec2 screenPoint) {
  // Emptied first, so that touch_ holds nothing of this touch by the time the callbacks run.
  const Touch touch = std::exchange(touch_, {});
  if (touch.scroller) touch.scroller->EndDrag();
  const Vec2 point = InWorld(screenPoint);
  if (IsUsable(touch.widget)) {
    touch.widget->SetPressed(false);
    // A widget that slid away from under a still finger is tapped; one that got covered meanwhile is not.
    const bool tapped = touch.widget->Contains(point) ? FrontWidgetAt(point) == touch.widget : !touch.isDrag;
    if (tapped) touch.widget->OnTap();
  } else if (touch.pressable && !touch.isDrag && !FrontWidgetAt(point)) {
    TellBehaviours(touch.pressable, &Behaviour::OnClick);
  }
}

Node TouchRouter::TargetAt(Vec2 screenPoint) {
  if (!Camera::Main() || !Rect{{}, ScreenSize()}.Contains(screenPoint)) return nullptr;
  if (const Ref<Widget> widget = FrontWidgetAt(InWorld(screenPoint))) return widget->Self();
  const Ref<Collider> collider = PressableAt(InWorld(screenPoint));
  return collider ? collider->Self() : nullptr;
}

bool TouchRouter::CanPress(Node object) {
  if (!Camera::Main()) return false;
  const Vec2 centre = Camera::Main()->WorldToScreen(object->Position());
  if (TargetAt(centre) != object) return false;
  const Ref<Widget> widget = FrontWidgetAt(InWorld(centre));
  return !widget || widget->AnswersTaps();
}

std::vector<Node> TouchRouter::Pressables() {
  std::vector<Node> objects;
  const auto consider = [&](Node object) {
    if (std::ranges::count(objects, object) == 0 && CanPress(object)) objects.push_back(object);
  };
  // Walks a copy, because CanPress reaches AllLive again, which may erase from the list itself.
  for (const Ref<Widget> widget : std::vector(Widget::AllLive())) {
    if (widget->AnswersTaps()) consider(widget->Self());
  }
  // Sorted before the colliders are added, so these stay behind the widgets in the order that
  // AllPressable gives.
  std::ranges::sort(objects, IsInFront);
  for (const Ref<Collider> collider : AllPressable()) consider(collider->Self());
  return objects;
}

}  // namespace engine
