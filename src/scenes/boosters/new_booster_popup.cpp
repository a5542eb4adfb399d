/*
 * Builds the popup that announces a new booster, with a small copy of the booster bar to show
 * where it will be. The large icon, the name and the description are handed to NewBoostPopup,
 * which the OK button calls as well.
 */
#include "game/level/new_boost_popup.h"
#include "scenes/boosters/popups.h"
#include "scenes/kit/kit.h"
#include "scenes/shell/parts.h"

namespace glimtor {
namespace {

constexpr float kBarY = -205;
constexpr float kSocketX = 60;

/// Fills the socket at `x` of the little bottom bar, and points at it from the side.
void AddPointer(Node panel, std::string_view name, std::string_view booster, float x) {
  const Node pointer = kit::Group(panel, name, {.at = {x, kBarY}});
  // At x = -60 the arrow stands 50 to the left of the socket with a turn of 90; at x = 60 it
  // stands 50 to the right with a turn of -90.
  const float side = x < 0 ? -1 : 1;
  kit::Picture(pointer, "Socket", "field/socket-active").Scaled(0.85f).Pulsing();
  kit::Picture(pointer, "Icon", booster, {.size = {72, 72}});
  kit::Arrow(pointer, "Arrow", {.at = {side * 50, 0}, .turn = -side * 90});
}

}  // namespace

void AddNewBoosterPopup(Node canvas) {
  const auto popup = kit::Popup(
      canvas, "NewBoost",
      {.title = Phrase("CONGRATULATIONS!"), .size = {600, 880}, .ribbon = kit::kOrange, .peek = true});
  const Node panel = popup.panel;
  const auto unlock = popup.Add<NewBoostPopup>();
  SetLumoMood(popup, "happy");
  kit::Rays(panel, "Rays", {.at = {0, 150}, .size = {270, 270}, .color = Color::Hex(0xFFC93C)});
  unlock->icon =
      kit::Picture(panel, "Icon", "icons/booster-color-ball", {.at = {0, 150}, .size = {190, 190}}).Swaying();
  unlock->boostname =
      kit::Label(panel, "Name", {}, {.at = {0, 10}, .size = {480, 54}, .style = kit::kBrown, .font = 40});
  unlock->description =
      kit::Label(panel, "Description", {}, {.at = {0, -76}, .size = {480, 100}, .style = kit::kBody});

  kit::Inset(panel, "Bar", {.at = {0, kBarY}, .size = {480, 124}});
  // These plain sockets stay in the bar, so a place whose pointer is hidden still shows a socket.
  for (const float x : {-kSocketX, kSocketX})
    kit::Picture(panel, "Socket", "field/socket", {.at = {x, kBarY}}).Scaled(0.85f);
  // The pointers use the same x and the same socket scale of 0.85, so each lies right over a plain
  // socket.
  AddPointer(panel, "Arrow4", "icons/booster-color-ball", -kSocketX);
  AddPointer(panel, "Arrow14", "icons/booster-fire-ball", kSocketX);
  kit::Button(panel, "Close", {.at = {0, -330}, .label = Phrase("OK")}).OnPress(unlock, &NewBoostPopup::Ok);
}

}  // namespace glimtor
