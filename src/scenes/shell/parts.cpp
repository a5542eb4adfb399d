#include "scenes/shell/parts.h"

#include "engine/animation/animator.h"
#include "scenes/characters/characters.h"

namespace glimtor {

void AddPeekingLumo(const kit::PopupHandle& popup, std::string_view clip) {
  constexpr float kRoom = 60;
  popup.panel->SetLocalPosition(popup.panel->LocalPosition() - Vec2{0, kRoom});
  const Node lumo = BuildPeekingLumo(popup.panel);
  lumo->SetLocalPosition({0, popup.panel->Size().y / 2 - 4});
  lumo->Get<Animator>()->Play(clip);
}

kit::LabelHandle AddSentence(Node panel, std::string_view name, Caption text, float y) {
  return kit::Label(panel, name, std::move(text), {.at = {0, y}, .size = {490, 100}, .style = kit::kBody, .font = 30});
}

kit::ButtonHandle AddVideoOffer(Node panel, std::string_view name, std::string_view prize, float y) {
  const auto button = kit::Button(panel, name, {.at = {0, y}, .size = {500, 112}, .style = kit::kViolet});
  kit::Picture(button, "Video", "icons/video", {.at = {-185, 6}, .size = {80, 80}});
  kit::Label(button, "Caption", Phrase("WATCH VIDEO"), {.at = {-5, 6}, .size = {260, 76}, .font = 32, .wraps = true});
  kit::Prize(button, "Prize", {.at = {182, 10}, .size = 76, .icon = prize, .amount = std::string("+1")});
  return button;
}

void AddHintRows(Node panel, float top, std::initializer_list<Hint> hints) {
  constexpr float kPitch = 132;
  for (const Hint& hint : hints) {
    const Node row = kit::Row(panel, "Hint", {.at = {0, top}, .size = {500, 120}});
    kit::Picture(row, "Icon", hint.icon, {.at = {-188, 2}, .size = {84, 84}});
    kit::Label(row, "Text", hint.text,
               {.at = {52, 2}, .size = {360, 100}, .style = kit::kBody, .font = 27, .align = Align::kLeft});
    top -= kPitch;
  }
}

}  // namespace glimtor
