#include "scenes/system/notice.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace glimtor {

using namespace engine;

namespace {

constexpr float kToastSeconds = 2;
constexpr float kBannerSeconds = 5;
constexpr float kFadeSeconds = 0.15f;
/// A long notice stays until it can have been read, at a slow reader's pace; a byte of UTF-8 stands in for
/// a letter, so that a character of Chinese counts as the few letters that it says.
constexpr float kBytesReadPerSecond = 15;

/// Lifts the notice above the sheets, and lays a plate under its text.
void AddPlate(Node notice, std::string_view sprite, kit::PictureOptions plate) {
  notice->SetSortingOrder(2);
  kit::Picture(notice, "Plate", sprite, plate)->SetSortingOrder(1);
}

}  // namespace

Ref<Notice> Notice::BuildToast(Node parent) {
  const Node toast =
      kit::Label(parent, "Toast", {}, {.at = {0, 230}, .size = {540, 68}, .style = kit::kLightBody})
          .Pin(kBottom)
          .Hidden();
  AddPlate(toast, "ui/rounded", {.size = {600, 88}, .color = kit::kNight.WithAlpha(0.92f)});
  return toast->Add<Notice>(kToastSeconds);
}

Ref<Notice> Notice::BuildBanner(Node parent) {
  const Node banner =
      kit::Label(
          parent, "Notification", {},
          {.at = {50, -112}, .size = {510, 64}, .style = kit::kBody, .font = 24, .align = Align::kLeft})
          .Pin(kTop)
          .Hidden();
  AddPlate(banner, "ui/row", {.at = {-50, 18}, .size = {680, 150}});
  kit::Picture(banner, "Icon", "icons/bell", {.at = {-320, 20}, .size = {88, 88}}).Swaying();
  const Ref<Notice> notice = banner->Add<Notice>(kBannerSeconds);
  notice->title_ =
      kit::Label(banner, "Title", {},
                 {.at = {0, 54}, .size = {510, 40}, .style = kit::kBrown, .font = 28, .align = Align::kLeft});
  return notice;
}

void Notice::Say(Words words) {
  if (std::ranges::count(queue_, words) > 0) return;
  queue_.push_back(std::move(words));
  if (Self()->IsActive()) return;
  Self()->Show();
  Run(SayAll());
}

Task Notice::SayAll() {
  for (; !queue_.empty(); queue_.pop_front()) {
    Self()->Get<Text>()->SetText(queue_.front().text);
    if (title_) title_->SetText(queue_.front().title);
    const float seconds = std::max(seconds_, queue_.front().text.size() / kBytesReadPerSecond);
    for (float shown = 0; shown < seconds; shown += Clock().UnscaledDelta()) {
      Self()->SetOpacity(std::min({1.f, shown / kFadeSeconds, (seconds - shown) / kFadeSeconds}));
      co_await NextFrame{};
    }
  }
  Self()->Hide();
}

}  // namespace glimtor
