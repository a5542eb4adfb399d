#pragma once

// Buttons. Each carries its `Image` and its `engine::Button` itself. Pressed, it sinks and darkens; after
// `SetInteractable(false)` it is lilac grey. None has a touch area under 72 pixels.

#include "scenes/kit/handle.h"

namespace glimtor::kit {

struct ButtonHandle : Handle<ButtonHandle> {
  operator Ref<engine::Button>() const { return button; }

  /// Handlers are called in the order in which they were given.
  ButtonHandle OnPress(Action action) const;
  /// `OnPress(hub, &Shop::Close)`, or with arguments: `OnPress(hub, &Shop::Buy, 3)`.
  template <class Owner, class Method, class... Args>
  ButtonHandle OnPress(Ref<Owner> owner, Method method, Args... args) const {
    static_assert(std::is_void_v<std::invoke_result_t<Method, Owner&, Args&...>>,
                  "a handler returns nothing; a task has to be given to Run");
    return OnPress(
        Action(owner, [owner, method, ... args = std::move(args)] { std::invoke(method, *owner, args...); }));
  }
  /// A press plays the click, for the buttons whose handlers make no sound of their own.
  ButtonHandle Clicks() const;
  /// A press shows, or hides, that object.
  ButtonHandle Shows(Node object) const;
  ButtonHandle Hides(Node object) const;
  ButtonHandle Disabled() const;

  Ref<engine::Button> button{};
  Ref<Text> text{};   ///< Empty on a button without one.
  Ref<Image> icon{};  ///< Likewise.
};

struct ButtonOptions {
  Vec2 at;
  Vec2 size{340, 104};
  Hue style = kGreen;
  Caption label;
  std::string_view icon;  ///< A sprite, left of the label; in the middle of a narrow button without one.
  float font = 0;         ///< 0: to suit the height.
};
/// "Text" (always there) and "Icon".
ButtonHandle Button(Node parent, std::string_view name, const ButtonOptions& options = {});

struct PriceButtonOptions {
  Vec2 at;
  Vec2 size{340, 104};
  Hue style = kGreen;
  Caption label;
  Caption price;
};
/// An optional "Text", then a coin ("Icon") and the "Price", which is the handle's text.
ButtonHandle PriceButton(Node parent, std::string_view name, const PriceButtonOptions& options = {});

struct RoundButtonOptions {
  Vec2 at;
  float size = 88;
  Hue style = kBlue;
  std::string_view icon;  ///< Such as "icons/glyph-home".
  Caption label;          ///< Small, in brown, below the button.
};
/// "Icon" and, with a label, "Text".
ButtonHandle RoundButton(Node parent, std::string_view name, const RoundButtonOptions& options = {});

/// Any sprite as a button: "ui/close", "ui/plus", "ui/settings", "ui/slot", a chest, a card.
ButtonHandle PictureButton(Node parent, std::string_view name, std::string_view sprite, Box box = {});
/// An underlined "Text", for the small print.
ButtonHandle Link(Node parent, std::string_view name, Caption caption, Box box = {});
/// An invisible button. Without a size it covers the screen.
ButtonHandle TouchArea(Node parent, std::string_view name, Box box = {});

struct SideButtonOptions {
  Vec2 at;
  std::string_view icon;
  Caption label;
};
/// For the sides of the map: a plate, an "Icon", and a "Text" on a "Tag". They stand 140 apart.
ButtonHandle SideButton(Node parent, std::string_view name, const SideButtonOptions& options = {});

/// Makes a button of an object that has a size and a look already.
ButtonHandle MakeButton(Node object);

}  // namespace glimtor::kit
