/*
 * Shows a card that asks for one answer and passes it to a callback. Open stores the callback and
 * shows the card; the choice buttons and the back key end in Close, which hides it and then
 * answers. The back key counts as a cancel and is consumed, so that later listeners do not act on
 * it too.
 */
#include "scenes/system/sheet.h"

#include "engine/host/input.h"

namespace glimtor {

using namespace engine;

Ref<Sheet> Sheet::Build(Node parent, std::string_view name, Caption title, float height) {
  const Node root = kit::Group(parent, name, {.size = {620, height}}).Hidden();
  kit::Dimmer(root, "Dim");
  kit::Panel(root, "Panel", {.size = root->Size()});
  kit::Ribbon(root, "Title", std::move(title),
              {.at = {0, height / 2 - 20}, .width = 600, .style = kit::kBlue});
  kit::FadeIn(root, 0.12f);
  return root->Add<Sheet>();
}

void Sheet::AddChoice(Caption confirm) {
  constexpr Vec2 kSize{250, 96};
  // Measured from the bottom edge, so the buttons keep their distance at any height: a sheet of
  // 640 puts them at -198.
  const float y = -Self()->Size().y / 2 + 122;
  kit::Button(Self(), "Cancel",
              {.at = {-135, y}, .size = kSize, .style = kit::kOrange, .label = Phrase("CANCEL")})
      .OnPress(Ref(this), &Sheet::Close, false);
  kit::Button(Self(), "Confirm", {.at = {135, y}, .size = kSize, .label = std::move(confirm)})
      .OnPress(Ref(this), &Sheet::Close, true);
}

void Sheet::SetLabel(std::string_view path, std::string text) {
  Self()->Child(path)->Get<Text>()->SetText(std::move(text));
}

void Sheet::Open(Callback<void(bool)> closed) {
  Close(false);
  closed_ = std::move(closed);
  Self()->BringToFront();
  Self()->Show();
}

void Sheet::Close(bool confirmed) {
  Self()->Hide();
  // The stored callback is taken out before it runs, so one that opens this sheet again does not
  // lose its new callback.
  std::exchange(closed_, {})(confirmed);
}

int Sheet::Order() const { return -800; }  // Ahead of all in the game that listens for the back key.

void Sheet::Update() {
  if (!Input().EscapePressed()) return;
  Input().ConsumeEscape();
  Close(false);
}

}  // namespace glimtor
