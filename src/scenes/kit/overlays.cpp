/*
 * Builds what covers the whole screen: banners that sweep across, the loading overlay and the
 * curtain that lifts off a new scene. The overlay and the curtain share one picture and differ in
 * what is added to it: the first starts hidden and fades in, the second starts shown and Lift
 * fades it out. Timing here is unscaled, so a changed time scale does not affect it.
 */
#include "scenes/kit/overlays.h"

#include <algorithm>

#include "engine/animation/ease.h"
#include "engine/core/clock.h"
#include "game/common/layers.h"
#include "scenes/kit/parts.h"
#include "scenes/kit/popup.h"

namespace glimtor::kit {
namespace {

constexpr float kSweepSeconds = 0.35f;

class Sweep final : public Behaviour {
 public:
  Sweep(Node band, float stay) : band_(band), stay_(stay) {}

  Event<> onFinished;

 private:
  void OnEnable() override {
    Self()->BringToFront();
    Run(Pass());
  }

  Task Pass() {
    co_await Slide(-1, 0, Ease::kOutCubic);
    // With a stay of 0 the banner remains until something else hides it, and onFinished is not
    // raised. Otherwise its handlers run before Hide, while the banner is still shown.
    if (stay_ <= 0) co_return;
    co_await UnscaledSeconds{stay_};
    co_await Slide(0, 1, Ease::kIn);
    onFinished.Raise();
    Self()->Hide();
  }

  /// Places are in widths of the screen.
  Task Slide(float from, float to, Ease ease) {
    for (float age = 0; age < kSweepSeconds; age += Clock().UnscaledDelta()) {
      Place(Lerp(from, to, Eased(ease, age / kSweepSeconds)));
      co_await NextFrame{};
    }
    // The loop ends once the age reaches the sweep's length, without having drawn the final place.
    Place(to);
  }

  void Place(float widths) { band_->SetLocalPosition({widths * band_->Size().x, band_->LocalPosition().y}); }

  Node band_;
  float stay_;
};

/// Makes its object's children hop one after another. It goes by the launch's clock, so that the hops
/// carry on from one scene's overlay to the next one's curtain.
class Juggler final : public Behaviour {
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override {
    // The negative half of the sine is cut to 0, so a ball rests for half of each cycle of about
    // 1.05 s (2 pi / 6). A lag of 0.6 starts each ball 0.1 s after the one before.
    constexpr float kHeight = 36, kLag = 0.6f, kSpeed = 6;
    double phase = Clock().UnscaledNow() * kSpeed;
    for (const Node ball : Self()->Children()) {
      ball->SetLocalPosition(
          {ball->LocalPosition().x, kHeight * std::max(0.f, static_cast<float>(std::sin(phase)))});
      phase -= kLag;
    }
  }
};

class ComesToFront final : public Component {
  void OnEnable() override { Self()->BringToFront(); }
};

class Lift final : public Behaviour {
 public:
  explicit Lift(float seconds) : seconds_(seconds) {}

 private:
  void OnEnable() override { age_ = 0; }
  void Update() override {
    constexpr float kLongestStep = 1.f / 30;  // A scene's first frame can be long.
    // A long frame counts as 1/30 s at most, so a lift of 0.35 s takes at least 11 updates and
    // cannot be over in one slow frame.
    age_ += std::min(Clock().UnscaledDelta(), kLongestStep);
    Self()->SetOpacity(1 - Eased(Ease::kSmooth, age_ / seconds_));
    if (age_ >= seconds_) Self()->Hide();
  }

  float seconds_;
  float age_ = 0;
};

PictureHandle LoadingPicture(Node parent, std::string_view name, bool opaque) {
  const PictureHandle root = Dimmer(parent, name, opaque ? Color::Hex(0x2A1B6A) : kDim);
  RaiseToLayer(root, sorting::kLoading);
  if (opaque) {
    Picture(root, "Glow", "ui/glow",
            {.at = {0, 110}, .size = {900, 900}, .color = Color::Hex(0xB354FA, 0.55f)});
    Picture(root, "Lumo", "lumo/portrait", {.at = {0, 160}, .size = {250, 250}});
  }
  const Node balls = Group(root, "Bubbles", {.at = {0, opaque ? -60.f : 0.f}});
  float x = -152;
  for (const char* sprite : {"balls/blue", "balls/green", "balls/yellow", "balls/red", "balls/violet"}) {
    Picture(balls, "Bubble", sprite, {.at = {x, 0}});
    x += 76;
  }
  balls->Add<Juggler>();
  return root;
}

}  // namespace

BannerHandle BannerHandle::OnFinished(Action action) const {
  node->Get<Sweep>()->onFinished.Add(std::move(action));
  return *this;
}

BannerHandle Banner(Node parent, std::string_view name, BannerOptions options) {
  const Node root =
      options.dims ? Dimmer(parent, name, kDim.WithAlpha(0.5f)).node : Screen(parent, name).node;
  // Hidden before Sweep is added, so that the sweep starts with the first showing and not while
  // building.
  root->Hide();
  RaiseToLayer(root, sorting::kPopup);
  if (options.tagged) root->SetTag("UI");
  // Without a panel this only lists the banner in PopupWindow::AllShown, so objects given to
  // GiveWayToPopups fade out while it is shown.
  if (options.dims || options.tagged) root->Add<PopupWindow>();
  const Node band = Picture(root, "Image", "ui/banner", {{0, options.y}, {0, options.height}}).FullWidth(-8);
  const LabelOptions label{.at = {0, 4}, .size = {660, options.height - 60}, .font = 56, .wraps = true};
  const Ref<Text> text = Label(band, "Text", options.label, label).text;
  root->Add<Sweep>(band, options.stay);
  return {{root}, band, text};
}

LabelHandle LoadingOverlay(Node parent, std::string_view name, const LoadingOptions& options) {
  const Node root = LoadingPicture(parent, name, options.opaque).Hidden();
  root->Add<ComesToFront>();
  FadeIn(root, 0.15f);
  const LabelOptions label{.at = {0, options.opaque ? -170.f : -110.f}, .size = {620, 110}, .wraps = true};
  return {{root}, Label(root, "Text", options.label, label).text};
}

NodeHandle OpeningCurtain(Node parent, std::string_view name, float seconds) {
  const Node root = LoadingPicture(parent, name, true);
  // Keeps the curtain from taking touches meant for the scene while it lifts.
  root->Get<Widget>()->SetEnabled(false);
  root->Add<Lift>(seconds);
  return {{root}};
}

}  // namespace glimtor::kit
