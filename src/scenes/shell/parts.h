#pragma once

// Pieces that several of the shell's windows have.

#include <initializer_list>

#include "game/common/common.h"
#include "scenes/kit/kit.h"

namespace glimtor {

/// The Lumo who peeks over the popup is "happy" or "sad" whenever it is shown.
void SetLumoMood(const kit::PopupHandle& popup, std::string_view clip);
void AddBannerLumo(const kit::BannerHandle& banner, std::string_view clip);
Node AddBreakingHeart(Node panel, const std::string& name, Vec2 at);
/// "CrownQuit".
kit::NodeHandle AddCrownWarning(Node panel, kit::Box box);
/// "Lifes", "LifesUnlimited" and "Gems" along the top of the screen, for the popups of a level.
void AddStocks(Node popup, const Action& buyLives = {});
/// The way to "LiveReward", below the right end of the ribbon.
kit::ButtonHandle AddFreeCoinsButton(const kit::PopupHandle& popup);

/// Up to three lines across a panel.
kit::LabelHandle AddSentence(Node panel, std::string_view name, Caption text, float y);

/// A button across a panel that offers one `prize` (a sprite) for watching a video.
kit::ButtonHandle AddVideoOffer(Node panel, std::string_view name, std::string_view prize, float y);

struct Hint {
  std::string_view icon;
  Caption text;
};
/// One below the other, the first at `top`.
void AddHintRows(Node panel, float top, std::initializer_list<Hint> hints);

}  // namespace glimtor
