/*
 * Builds check boxes, switches and text fields. Each function first makes the pictures and labels,
 * then the component that holds the value, and last hands `Skin` a callback that copies the value
 * onto the visuals. Those callbacks capture nodes and references by value, since they outlive the
 * function that made them. The caret alone draws itself.
 */
#include <algorithm>

#include "engine/core/clock.h"
#include "engine/render/painter.h"
#include "scenes/kit/button_skin.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/parts.h"

namespace glimtor::kit {
namespace {

/// Blinks at the end of its object's text.
class Caret final : public Visual {
  void Draw(const DrawContext& context) const override {
    // Shown for the first 0.6 of each second and hidden for the rest: at 12.7 it is off, at 13.2
    // on.
    if (std::fmod(Clock().UnscaledNow(), 1.0) > 0.6) return;
    const Text& text = *Self()->Get<Text>();
    // An empty text has no end to follow, so the caret stands at the left edge of the text's box,
    // at -206 in a field of the default size. Otherwise it keeps 3 pixels off the last letter.
    const float x = text.Value().empty() ? -Self()->Size().x / 2 : text.End().x + 3;
    context.painter.Stretch({}, context.FromPixels(), Rect::Around({x, 0}, {3, text.style.size * 1.15f}),
                            Tint::Of(kInk * context.color));
  }
};

ToggleHandle MakeToggle(Node node, const ToggleOptions& options) {
  if (!options.label.IsEmpty()) {
    // The label's left edge ends up 12 pixels from the node's right edge: for a 64 wide box and a
    // 300 wide label the centre is 194, and 194 - 150 = 44 = 32 + 12.
    Label(node, "Text", options.label,
          {.at = {(node->Size().x + options.labelWidth) / 2 + 12, 0},
           .size = {options.labelWidth, 60},
           .style = kBrown,
           .font = 26,
           .align = Align::kLeft});
  }
  const Ref<Toggle> toggle = node->Add<Toggle>(options.on);
  ButtonSkin::Dress(toggle);
  return {{node}, toggle};
}

}  // namespace

ToggleHandle CheckBox(Node parent, std::string_view name, const ToggleOptions& options) {
  const Node node = Picture(parent, name, "ui/checkbox", {options.at, {64, 64}});
  const Node tick = Picture(node, "Checkmark", "ui/check", {.at = {3, 4}, .size = {64, 64}});
  const ToggleHandle box = MakeToggle(node, options);
  Skin(box.toggle, [tick, toggle = box.toggle] { tick->SetActive(toggle->IsOn()); });
  return box;
}

ToggleHandle Switch(Node parent, std::string_view name, const ToggleOptions& options) {
  constexpr float kTravel = 26;
  const Node node = Picture(parent, name, "ui/track", {options.at, {104, 44}});
  const Node fill = Picture(node, "Fill", "ui/fill-green", {.size = {96, 36}});
  const Node knob = Picture(node, "Knob", "ui/knob");
  const ToggleHandle handle = MakeToggle(node, options);
  // Both parts are set from `IsOn` each time, so the look cannot drift from the state, whatever
  // changed it.
  Skin(handle.toggle, [fill, knob, toggle = handle.toggle] {
    fill->SetActive(toggle->IsOn());
    knob->SetLocalPosition({toggle->IsOn() ? kTravel : -kTravel, 0});
  });
  return handle;
}

FieldHandle Field(Node parent, std::string_view name, const FieldOptions& options) {
  const Node node = Picture(parent, name, "ui/field", {options.at, options.size});
  LabelOptions label{.size = options.size - Vec2{48, 20},
                     .style = {.color = kSoftInk.WithAlpha(0.6f), .font = 28, .capitals = false},
                     .align = Align::kLeft};
  const Ref<Text> hint = Label(node, "Placeholder", {}, label).text;
  // The hint has been made from these options already; only the typed text gets the darker colour.
  // Size, font and alignment have to match for the two to lie in the same place.
  label.style.color = kInk;
  const Ref<Text> text = Label(node, "Text", {}, label).text;
  const Ref<Caret> caret = text->Self()->Add<Caret>();

  const Ref<TextField> field = node->Add<TextField>();
  field->leastSize = {kLeastTouchSize, kLeastTouchSize};
  field->placeholder = options.placeholder;
  field->masked = options.masked;
  field->mostCharacters = options.mostCharacters;
  // The hint goes by the real value, while the text shows what the field gives out for display.
  // The caret is enabled only with the focus.
  Skin(field, [=] {
    text->SetText(field->Displayed());
    hint->SetText(field->placeholder);
    hint->Self()->SetActive(field->Value().empty());
    caret->SetEnabled(field->IsFocused());
  });
  return {{node}, field};
}

}  // namespace glimtor::kit
