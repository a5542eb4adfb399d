/*
 * Turns free dragging of a scroll view into paging. `GlideToPage` sets the target `page_`, and
 * `Update` then moves the view there a little each frame until it arrives or a new drag stops it.
 * The icons follow the page nearest to the current offset, not the target, so they change while
 * the view is still moving.
 */
#include "game/store/scroll_snap_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

namespace glimtor {
namespace {

constexpr float kSnapDistance = 0.5f;
constexpr float kUnselectedOpacity = 0.5f;

}  // namespace

void ScrollSnapRect::Start() {
  view_ = Self()->Get<ScrollView>();
  // With inertia the view would go on moving by itself after a drag and work against the glide in
  // `Update`.
  view_->inertia = false;
  view_->onBeginDrag.Add({this, &ScrollSnapRect::OnBeginDrag});
  view_->onDrag.Add({this, &ScrollSnapRect::OnDrag});
  view_->onEndDrag.Add({this, &ScrollSnapRect::OnEndDrag});
  // `SelectPage` indexes the icons by page, so a different count can't be used.
  if (pageSelectionIcons && std::ssize(pageSelectionIcons->Children()) != PageCount()) {
    Log("Different count of pages and selection icons - will not show page selection");
    pageSelectionIcons = nullptr;
  }
  GlideToPage(startingPage);
  // `GlideToPage` has clamped `page_`; placing the view there at once makes the first scene open
  // on the page without a visible glide.
  view_->SetOffset(page_ * PageLength());
  SelectPage(page_);
}

void ScrollSnapRect::Update() {
  if (!gliding_) return;
  const float target = page_ * PageLength();
  // At 10 and a frame of 0.02 s the view covers a fifth of the remaining way. The cap at 1 keeps a
  // frame longer than 0.1 s from overshooting.
  const float offset = Lerp(view_->Offset(), target, std::min(decelerationRate * DeltaTime(), 1.f));
  gliding_ = std::abs(target - offset) >= kSnapDistance;
  view_->SetOffset(gliding_ ? offset : target);
  SelectPage(NearestPage());
}

void ScrollSnapRect::OnBeginDrag() {
  gliding_ = false;
  dragStartTime_ = Clock().UnscaledNow();
  dragStartOffset_ = view_->Offset();
}

void ScrollSnapRect::OnDrag() { SelectPage(NearestPage()); }

void ScrollSnapRect::OnEndDrag() {
  const float moved = view_->Offset() - dragStartOffset_;
  // A drag of a page or more counts as no swipe and settles on the nearest page. With pages of
  // 800, a quick drag of 150 from page 2 leads to page 3, a slow one back to 2.
  const bool swiped = Clock().UnscaledNow() - dragStartTime_ < fastSwipeThresholdTime &&
                      std::abs(moved) > fastSwipeThresholdDistance && std::abs(moved) < PageLength();
  GlideToPage(swiped ? page_ + (moved > 0 ? 1 : -1) : NearestPage());
}

int ScrollSnapRect::PageCount() const { return static_cast<int>(view_->Content()->Children().size()); }

float ScrollSnapRect::PageLength() const {
  return view_->IsHorizontal() ? Self()->Size().x : Self()->Size().y;
}

// Halfway between two pages it is the lower one.
int ScrollSnapRect::NearestPage() const {
  // An offset of 1.5 pages gives ceil(1.0) = 1, one of 1.6 gives ceil(1.1) = 2.
  const int page = static_cast<int>(std::ceil(view_->Offset() / PageLength() - 0.5f));
  return std::max(0, std::min(page, PageCount() - 1));
}

void ScrollSnapRect::GlideToPage(int page) {
  page_ = std::max(0, std::min(page, PageCount() - 1));
  gliding_ = true;
  // At an end the arrow that leads on would do nothing, so it must not look as if it could.
  if (previousButton) previousButton->SetInteractable(page_ > 0);
  if (nextButton) nextButton->SetInteractable(page_ < PageCount() - 1);
}

void ScrollSnapRect::SelectPage(int page) {
  // `selected_` starts empty, so the first call paints every icon; later calls with the same page,
  // as during a glide, return here.
  if (!pageSelectionIcons || std::exchange(selected_, page) == page) return;
  for (int i = 0; i < PageCount(); ++i) {
    const Node icon = pageSelectionIcons->Children()[i];
    icon->Get<Image>()->SetSprite(i == page ? selectedPage : unselectedPage);
    icon->SetOpacity(i == page ? 1 : kUnselectedOpacity);
  }
}

}  // namespace glimtor
