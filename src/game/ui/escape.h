#pragma once

// What the Escape key does to popups, in every scene.

#include "game/common/common.h"

namespace glimtor {

/// Swallows the Escape key while it is enabled and shown.
class EscapeBlock final : public Behaviour {
  int Order() const override;
  void Update() override;
};

/// Whether a loading overlay covers the scene. The buttons that leave a scene then do nothing.
bool IsLoading();

/// The object tagged "UI" that is drawn over the others; empty when none is shown.
Node FrontPopup();

/// Presses the popup's shown "Close" button, so that whatever has to follow the popup does follow.
/// False, and nothing happens, when it has none.
bool PressCloseButton(Node popup);
/// True while `PressCloseButton` runs the handlers of a "Close", which may tell the key from a finger.
bool IsClosingByKey();

}  // namespace glimtor
