#pragma once

#include <optional>
#include <string>

#include "game/common/common.h"

namespace engine {
class Button;
class ScrollView;
}  // namespace engine

namespace glimtor {

/// Makes the `ScrollView` of its object come to rest on whole pages: its content's children, each as large as
/// the view.
class ScrollSnapRect final : public Behaviour {
 public:
  void NextScreen() { GlideToPage(page_ + 1); }
  void PreviousScreen() { GlideToPage(page_ - 1); }

  int startingPage = 0;
  /// A swipe is a drag that is shorter than this time and longer than this distance.
  float fastSwipeThresholdTime = 0.3f;
  float fastSwipeThresholdDistance = 100;
  float decelerationRate = 10;

  /// Optional: one child with an image for each page, and their two sprites.
  Node pageSelectionIcons;
  std::string unselectedPage;
  std::string selectedPage;
  /// Optional: the buttons that call `PreviousScreen` and `NextScreen`, which are greyed at the ends.
  Ref<Button> previousButton;
  Ref<Button> nextButton;

 private:
  void Start() override;
  void Update() override;

  void OnBeginDrag();
  void OnDrag();
  void OnEndDrag();

  int PageCount() const;
  float PageLength() const;
  int NearestPage() const;
  void GlideToPage(int page);
  void SelectPage(int page);

  Ref<ScrollView> view_;
  int page_ = 0;
  bool gliding_ = false;
  double dragStartTime_ = 0;
  float dragStartOffset_ = 0;
  std::optional<int> selected_;
};

}  // namespace glimtor
