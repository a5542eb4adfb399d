#pragma once

// What the Escape key does to popups, in every scene.

#include "game/common/common.h"

namespace glimtor {

/// Whether a loading overlay covers the scene. Escape and the buttons that leave a scene then do nothing.
bool IsLoading();

/// The object tagged "UI" that is drawn over the others; empty when none is shown.
Node FrontPopup();

/// Presses the popup's shown "Close" button, so that whatever has to follow the popup does follow.
/// False, and nothing happens, when it has none.
bool PressCloseButton(Node popup);

}  // namespace glimtor
