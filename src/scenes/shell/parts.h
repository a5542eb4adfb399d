#pragma once

// Pieces that several of the shell's windows have.

#include <initializer_list>

#include "game/common/common.h"
#include "scenes/kit/kit.h"

namespace glimtor {

/// Lumo looks over the panel's top, playing that clip. For a popup that was made without `peek`.
void AddPeekingLumo(const kit::PopupHandle& popup, std::string_view clip);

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
