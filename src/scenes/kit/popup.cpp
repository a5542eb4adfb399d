#include "scenes/kit/popup.h"

#include <algorithm>
#include <functional>

#include "engine/animation/ease.h"
#include "engine/core/clock.h"
#include "engine/ui/touch_router.h"
#include "game/common/layers.h"
#include "scenes/characters/characters.h"
#include "scenes/kit/parts.h"

namespace glimtor::kit {
namespace {

constexpr float kOpeningSeconds = 0.32f;
constexpr float kFadeSeconds = 0.1f;
constexpr float kFirstScale = 0.7f;
constexpr float kClosingSeconds = 0.2f;

constexpr float kRibbonDrop = 78;
constexpr float kRibbonOverhang = 50;
constexpr float kPeekRoom = 60;

std::vector<Ref<PopupWindow>> shown;

/// When the last dimmer goes, such as a closing popup's, the dimming lifts over a moment rather than at once.
/// The veil takes no touches.
class Afterglow final : public Behaviour {
 public:
  explicit Afterglow(Node veil) : veil_(veil) {}

 private:
  void LateUpdate() override {
    const float lifting =
        age_ < kClosingSeconds ? color_.a * (1 - Eased(Ease::kOut, age_ / kClosingSeconds)) : 0;
    // What dims the screen now takes over from the veil once it is as dark.
    if (const std::optional<Color> dimming = ShownDimming(); dimming && dimming->a >= lifting) {
      color_ = *dimming;
      age_ = 0;
      return veil_->Hide();
    }
    if (lifting <= 0) return veil_->Hide();
    veil_->Show();
    veil_->Get<Image>()->color = color_.WithAlpha(lifting);
    age_ += Clock().UnscaledDelta();
  }

  Node veil_;
  Color color_;
  float age_ = kClosingSeconds;
};

/// One for each scene root that has popups.
void KeepAfterglow(Node parent) {
  Node root = parent;
  while (root->Parent()) root = root->Parent();
  if (root->Find<Afterglow>()) return;
  const PictureHandle veil = Backdrop(root, "Afterglow", "ui/white").Hidden();
  veil.image->fit = Image::Fit::kStretch;
  RaiseToLayer(veil, sorting::kPopup);
  root->Add<Afterglow>(veil);
}

void Decorate(Node panel, bool peek) {
  const Vec2 half = panel->Size() / 2;
  for (const float side : {-1.f, 1.f}) {
    Picture(panel, "Blossom", "ui/blossom-corner", {.at = {side * (half.x - 26), 38 - half.y}})
        ->SetLocalScale({-side, 1});
  }
  if (peek) BuildPeekingLumo(panel)->SetLocalPosition({0, half.y - 2});
}

Ref<Text> AddTitle(Node panel, const PopupOptions& options) {
  const RibbonOptions ribbon{.at = {0, options.size.y / 2 - kRibbonDrop},
                             .width = std::min(options.size.x + 2 * kRibbonOverhang, 716.f),
                             .style = options.ribbon};
  const Ref<Text> title = Ribbon(panel, "Ribbon", options.title, ribbon).text;
  const Node label = title->Self();
  const Vec2 place = ribbon.at + label->LocalPosition();
  label->SetParent(panel);
  label->SetLocalPosition(place);
  label->SetLocalScale(1);
  label->SetName(options.titleName);
  return title;
}

/// Leaves the object's opacity alone while it stands unfaded, so that an opening popup can fade it in, and
/// else holds it every frame, over that opening too. While it is not wholly seen, its `blocker` keeps
/// what it holds from taking taps: a finger cannot aim at what it does not see.
class GivingWay final : public Behaviour {
 public:
  GivingWay(std::function<bool()> yields, Node blocker) : yields_(std::move(yields)), blocker_(blocker) {}

 private:
  static constexpr float kFadeSeconds = 0.2f;

  /// What is shown while it has to give way, as a window that opens with a gift flying over it, is not
  /// seen at all.
  void OnEnable() override {
    if (!yields_()) return;
    seen_ = 0;
    Self()->SetOpacity(seen_);
    Block();
  }

  void LateUpdate() override {
    const float target = yields_() ? 0.f : 1.f;
    if (seen_ == 1 && target == 1) return;
    const float step = Clock().UnscaledDelta() / kFadeSeconds;
    seen_ = seen_ < target ? std::min(target, seen_ + step) : std::max(target, seen_ - step);
    Self()->SetOpacity(seen_);
    Block();
  }

  void Block() {
    if (!blocker_ || blocker_->IsActive() == (seen_ < 1)) return;
    blocker_->SetActive(seen_ < 1);
    // What the object builds later would stand in front of it.
    blocker_->BringToFront();
  }

  std::function<bool()> yields_;
  Node blocker_;
  float seen_ = 1;
};

}  // namespace

void GiveWayToPopups(Node object) {
  object->Add<GivingWay>([] { return !PopupWindow::AllShown().empty(); }, Node{});
}

void GiveWayWhile(Node object, std::function<bool()> yields) {
  constexpr float kEverywhere = 10000;
  const Node blocker = Group(object, "Unseen", {.size = {kEverywhere, kEverywhere}}).Blocking().Hidden();
  object->Add<GivingWay>(std::move(yields), blocker);
}

std::vector<Node> PopupWindow::AllShown() {
  std::vector<Node> popups;
  for (const Ref<PopupWindow> popup : shown) {
    if (popup) popups.push_back(popup->Self());
  }
  std::ranges::sort(popups, IsInFront);
  return popups;
}

void PopupWindow::OnEnable() {
  shown.push_back(this);
  if (!panel_) return;
  Self()->BringToFront();
  opening_ = Run(Open());
}

void PopupWindow::OnDisable() {
  std::erase_if(shown, [this](Ref<PopupWindow> popup) { return !popup || popup.Peek() == this; });
  opening_.Stop();
}

Task PopupWindow::Open() {
  for (float age = 0; age < kOpeningSeconds; age += Clock().UnscaledDelta()) {
    panel_->SetLocalScale(Lerp(kFirstScale, 1, Eased(Ease::kOutBack, age / kOpeningSeconds)));
    // The dimming is there at once, so that one popup can follow another without a flash.
    panel_->SetOpacity(Clamp01(age / kFadeSeconds));
    co_await NextFrame{};
  }
  panel_->SetLocalScale(1);
  panel_->SetOpacity(1);
  onOpened.Raise();
}

ButtonHandle PopupHandle::CloseButton(std::string_view name) const {
  return PictureButton(panel, name, "ui/close", {.at = panel->Size() / 2 - Vec2{24, 14}});
}

PopupHandle PopupHandle::OnOpened(Action action) const {
  root->Get<PopupWindow>()->onOpened.Add(std::move(action));
  return *this;
}

PopupHandle Popup(Node parent, std::string_view name, const PopupOptions& options) {
  KeepAfterglow(parent);
  const Node root = Dimmer(parent, name).Hidden();
  RaiseToLayer(root, sorting::kPopup);
  if (options.tagged) root->SetTag("UI");

  const Box box{.at = {0, options.peek ? -kPeekRoom : 0}, .size = options.size};
  const Node panel = Picture(root, options.panelName, options.bare ? "" : "ui/panel", {box.at, box.size});
  if (!options.bare) Decorate(panel, options.peek);
  const bool titled = options.titled || !options.title.IsEmpty();
  const Ref<Text> title = titled ? AddTitle(panel, options) : nullptr;
  root->Add<PopupWindow>(panel);

  const Vec2 half = options.size / 2;
  return {{root}, root, panel, title, {Vec2{44, 60} - half, half - Vec2{44, titled ? 170.f : 44.f}}};
}

}  // namespace glimtor::kit
