/*
 * Builds the kit's buttons: a background picture, an engine button component on the same object,
 * and child icons and labels, returned together in a handle. The buttons with a look go through
 * `MakeButton`, which attaches the skin that shows presses and the disabled state; `TouchArea`
 * draws nothing and goes without. `Face` hands out the width of a button from left to right, so
 * the order of its calls is the layout. Handles hold references, so a copy returned from a chained
 * call still acts on the same button.
 */
#include "scenes/kit/buttons.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "game/common/sounds.h"
#include "game/ui/small_behaviours.h"
#include "scenes/kit/button_skin.h"
#include "scenes/kit/parts.h"

namespace glimtor::kit {
namespace {

// Shares of a button's height.
constexpr float kFaceLift = 0.06f;
constexpr float kSideMargin = 0.24f;
constexpr float kIconSize = 0.6f;
constexpr float kFontSize = 0.47f;
/// Between an icon and the text beside it: the text's dark outline reaches this far past its letters.
constexpr float kIconGap = 0.14f;

/// The stretch of a button's face that is still free, from which its parts are cut.
class Face {
 public:
  // Positions count from the button's centre. A 340 x 104 button has a margin of 104 * 0.24 =
  // 24.96 at each end, so the free stretch runs from -145.04 to 145.04.
  Face(Node button, Hue hue)
      : button_(button),
        hue_(hue),
        height_(button->Size().y),
        right_(button->Size().x / 2 - height_ * kSideMargin) {}

  // Falls below zero once more has been cut than there was, so a caller that sizes a part by it
  // needs a lower limit.
  float Width() const { return right_ - left_; }
  float IconGap() const { return height_ * kIconGap; }
  float IconWidth() const { return height_ * kIconSize; }
  void Skip(float width) { left_ += width; }

  Ref<Image> AddIcon(std::string_view sprite) {
    return Picture(button_, "Icon", sprite, {.at = Cut(IconWidth()), .size = {IconWidth(), IconWidth()}})
        .image;
  }

  // A `font` of 0 or less takes 0.47 of the button's height. The text uses up `width` even if its
  // letters are narrower.
  Ref<Text> AddText(std::string_view name, Caption caption, float width, float font = 0) {
    const LabelOptions options{.at = Cut(width),
                               .size = {width, height_ * 0.76f},
                               .style = Outlined(hue_),
                               .font = font > 0 ? font : height_ * kFontSize};
    return Label(button_, name, std::move(caption), options).text;
  }

 private:
  // Takes `width` off the left end and returns the centre of the piece. From -145.04, an icon of
  // 62.4 moves the end to -82.64 and is centred on -113.84. The small lift in y is the same for
  // all parts.
  Vec2 Cut(float width) {
    left_ += width;
    return {left_ - width / 2, height_ * kFaceLift};
  }

  Node button_;
  Hue hue_;
  // Members are initialised in the order of declaration: `right_` is worked out from `height_`,
  // and `left_` from `right_`, so these three must keep their order.
  float height_;
  float right_;
  float left_ = -right_;
};

/// A rule under the centred text of its object, as long as that is in the present language.
class Underline final : public Visual {
  // Needs a `Text` on its own object, which is dereferenced without a check. The text is centred,
  // so its end lies half a line from the middle and twice that distance is the whole length.
  // Measuring at each draw spares any update when the text changes.
  void Draw(const DrawContext& context) const override {
    const Text& text = *Self()->Get<Text>();
    const Rect rule = Rect::Around({0, text.style.size * 0.62f}, {2 * std::abs(text.End().x), 2});
    context.painter.Stretch({}, context.FromPixels(), rule,
                            Tint::Of(text.color.WithAlpha(context.color.a / 2)));
  }
};

// Finds or makes the one helper that a button's `Shows` and `Hides` calls share. The press handler
// is added only along with a new helper; adding it on each call would run the whole list several
// times per press. Its place among the handlers is that of the first such call.
Ref<UIHelper> SwitchOf(const ButtonHandle& button) {
  if (const Ref<UIHelper> known = button->Find<UIHelper>()) return known;
  const Ref<UIHelper> helper = button->Add<UIHelper>();
  button.OnPress(helper, &UIHelper::_Run);
  return helper;
}

}  // namespace

ButtonHandle ButtonHandle::OnPress(Action action) const {
  button->onClick.Add(std::move(action));
  return *this;
}

ButtonHandle ButtonHandle::Clicks() const {
  return OnPress([] { PlaySound(sfx::button); });
}

ButtonHandle ButtonHandle::Shows(Node object) const {
  SwitchOf(*this)->show.push_back(object);
  return *this;
}

ButtonHandle ButtonHandle::Hides(Node object) const {
  SwitchOf(*this)->hide.push_back(object);
  return *this;
}

ButtonHandle ButtonHandle::Disabled() const {
  button->SetInteractable(false);
  return *this;
}

// The object must have its size and picture by now. The handle's `text` and `icon` stay empty
// until the caller fills them in.
ButtonHandle MakeButton(Node object) {
  const Ref<engine::Button> button = object->Add<engine::Button>();
  ButtonSkin::Dress(button);
  return {{object}, button};
}

ButtonHandle PictureButton(Node parent, std::string_view name, std::string_view sprite, Box box) {
  return MakeButton(Picture(parent, name, sprite, {box.at, SizeOr(box.size, SpriteSize(sprite))}));
}

ButtonHandle Button(Node parent, std::string_view name, const ButtonOptions& options) {
  // The hue's name completes the sprite's name, so a new hue needs a sprite of its own here and in
  // `RoundButton`.
  ButtonHandle button =
      PictureButton(parent, name, std::string("ui/button-") + options.style.name, {options.at, options.size});
  Face face(button, options.style);
  // The icon has to be cut before the text, which takes all that is left.
  if (!options.icon.empty()) {
    button.icon = face.AddIcon(options.icon);
    face.Skip(face.IconGap());
  }
  // On a 104 x 104 button the free 54.08 less an icon of 62.4 and a gap of 14.56 is -22.88, so the
  // text gets a width of 1 instead of a negative one.
  button.text = face.AddText("Text", options.label, std::max(face.Width(), 1.f), options.font);
  if (button.icon && options.label.IsEmpty()) {
    // At a height of 104 the limit is a width of 208: an icon alone on a button 200 wide moves to
    // the middle, on one 340 wide it stays at the left. Only x changes, so the lift is kept.
    const Node icon = button.icon->Self();
    // It steps aside for a text that the game fills in, unless the button is too narrow to hold one.
    if (options.size.x < 2 * options.size.y) icon->SetLocalPosition({0, icon->LocalPosition().y});
  }
  return button;
}

ButtonHandle PriceButton(Node parent, std::string_view name, const PriceButtonOptions& options) {
  ButtonHandle button =
      PictureButton(parent, name, std::string("ui/button-") + options.style.name, {options.at, options.size});
  Face face(button, options.style);
  // What is left beside the coin is shared by label and price. At 340 x 104 that is 290.08 - 62.4
  // = 227.68; with a label the price gets 40% of it, 91.07, and the label 130.61 after a gap of 6.
  const float room = face.Width() - face.IconWidth();
  const bool labelled = !options.label.IsEmpty();
  const float font = options.size.y * (labelled ? 0.38f : kFontSize);
  const float priceWidth = labelled ? std::min(room * 0.4f, font * 2.6f) : std::min(room, font * 2.8f);
  if (labelled) {
    face.AddText("Text", options.label, room - priceWidth - 6, font);
    face.Skip(6);
  } else {
    // Half of the spare room goes in front, which centres coin and price as a pair: (227.68 -
    // 136.86) / 2 = 45.41 on a 340 x 104 button.
    face.Skip((room - priceWidth) / 2);
  }
  button.icon = face.AddIcon("icons/coin");
  button.text = face.AddText("Price", options.price, priceWidth, font);
  return button;
}

ButtonHandle RoundButton(Node parent, std::string_view name, const RoundButtonOptions& options) {
  const Vec2 size{options.size, options.size};
  ButtonHandle button =
      PictureButton(parent, name, std::string("ui/round-") + options.style.name, {options.at, size});
  button.icon =
      Picture(button, "Icon", options.icon, {.at = {0, size.y * 0.04f}, .size = size * 0.62f}).image;
  if (!options.label.IsEmpty()) {
    // For a size of 88 the label is centred on -62 and starts 2 pixels below the button's lower
    // edge at -44. It is 60 wider than the button.
    const LabelOptions label{
        .at = {0, -size.y / 2 - 18}, .size = {size.x + 60, 32}, .style = kBrown, .font = 21};
    button.text = Label(button, "Text", options.label, label).text;
  }
  return button;
}

ButtonHandle Link(Node parent, std::string_view name, Caption caption, Box box) {
  const Vec2 size = SizeOr(box.size, {240, 44});
  ButtonHandle button = MakeButton(Group(parent, name, {box.at, size}));
  const LabelStyle style{.color = kSoftInk, .font = 24, .capitals = false};
  button.text = Label(button, "Text", std::move(caption), {.size = size, .style = style}).text;
  // It goes on the text's object, not the button's, because it reads the `Text` beside it.
  button.text->Self()->Add<Underline>();
  return button;
}

ButtonHandle TouchArea(Node parent, std::string_view name, Box box) {
  // Only a size of zero both ways means the whole screen, and `box.at` is then not used.
  const Node node = box.size == Vec2{} ? Screen(parent, name) : Group(parent, name, box);
  const Ref<engine::Button> button = node->Add<engine::Button>();
  button->leastSize = {kLeastTouchSize, kLeastTouchSize};
  return {{node}, button};
}

ButtonHandle SideButton(Node parent, std::string_view name, const SideButtonOptions& options) {
  ButtonHandle button = PictureButton(parent, name, "ui/side-plate", {.at = options.at});
  button.button->leastSize = {112, 136};
  button.icon = Picture(button, "Icon", options.icon, {.at = {0, 5}, .size = {84, 84}}).image;
  Picture(button, "Tag", "ui/tag", {.at = {0, -50}, .size = {114, 38}});
  button.text = Label(button, "Text", options.label, {.at = {0, -47}, .size = {114, 32}, .font = 20}).text;
  return button;
}

}  // namespace glimtor::kit
