/*
 * Changes a button's look with its state: sunk and shaded while pressed, grey while it cannot be
 * used. Dress attaches a skin and calls Restyle at each look change. Restyle first has Restore
 * undo the last look from the records that Shade and Grey kept, then applies the present one.
 */
#include "scenes/kit/button_skin.h"

namespace glimtor::kit {
namespace {

constexpr float kSinkDepth = 5;
constexpr Color kPressedShade = Color::Hex(0xD8D2DE);
constexpr Color kDisabledShade = Color::Hex(0xB4AECC);

/// Empty for a sprite that has no grey twin.
std::string_view GreyTwinOf(std::string_view sprite) {
  if (sprite.starts_with("ui/button-")) return "ui/button-grey";
  if (sprite.starts_with("ui/round-")) return "ui/round-grey";
  if (sprite.starts_with("ui/slot")) return "ui/slot-locked";
  return {};
}

}  // namespace

void ButtonSkin::Dress(Ref<Widget> widget) {
  widget->leastSize = {kLeastTouchSize, kLeastTouchSize};
  const Ref<ButtonSkin> skin = widget->Self()->Add<ButtonSkin>();
  widget->onLookChange.Add({skin, [skin, widget] { skin->Restyle(*widget); }});
}

void ButtonSkin::Restyle(const Widget& widget) {
  Restore();
  if (widget.IsPressed()) Sink();
  if (!widget.IsInteractable()) Grey();
}

void ButtonSkin::Sink() {
  // Sinks in proportion to the scale, 10 at a scale of 2; `abs` keeps a mirrored button sinking
  // downwards.
  Self()->SetDrawShift({0, -kSinkDepth * std::abs(Self()->Scale().y)});
  for (const Ref<Visual> visual : Self()->AllInChildren<Visual>()) Shade(visual, kPressedShade);
}

void ButtonSkin::Grey() {
  const Ref<Image> face = Self()->Find<Image>();
  greySprite_ = face ? GreyTwinOf(face->Sprite()) : std::string_view();
  // Without a grey twin every image is darkened instead, and no sprite or outline changes.
  if (greySprite_.empty()) {
    for (const Ref<Image> image : Self()->AllInChildren<Image>()) Shade(image, kDisabledShade);
    return;
  }
  sprite_ = face->Sprite();
  face->SetSprite(greySprite_);
  for (const Node child : Self()->Children()) {
    const Ref<Text> text = child->Find<Text>();
    // Texts without an outline stay as they are, rather than gaining a grey one.
    if (text && text->style.outline.a > 0)
      outlines_.emplace_back(text, std::exchange(text->style.outline, kGrey.outline));
  }
}

void ButtonSkin::Shade(Ref<Visual> visual, Color shade) {
  colors_.emplace_back(visual, std::exchange(visual->color, visual->color * shade));
}

void ButtonSkin::Restore() {
  Self()->SetDrawShift({});
  for (const auto& [visual, color] : std::exchange(colors_, {})) {
    // Keeps the present alpha, so a fade that ran in the meantime is not undone.
    if (visual) visual->color = color.WithAlpha(visual->color.a);
  }
  for (const auto& [text, outline] : std::exchange(outlines_, {})) {
    if (text) text->style.outline = outline;
  }
  if (greySprite_.empty()) return;
  const Ref<Image> face = Self()->Get<Image>();
  // If the game has set another sprite since, that one stays. The record of the grey sprite is
  // cleared either way.
  if (face->Sprite() == std::exchange(greySprite_, {})) face->SetSprite(sprite_);
}

}  // namespace glimtor::kit
