#pragma once

// The widget kit, from which every screen is made:
//
//     auto popup = kit::Popup(canvas, "Quit", {.title = Phrase("QUIT?"), .size = {600, 560}, .peek = true});
//     auto hub = popup.Add<AnimationManager>();
//     kit::Label(popup.panel, "Note", Phrase("You will lose a life."), {.size = {480, 120}, .style =
//     kit::kBody}); kit::Button(popup.panel, "Exit", {.at = {0, -150}, .style = kit::kOrange, .label =
//     Phrase("QUIT")})
//         .OnPress(hub, &AnimationManager::Exit);
//     popup.CloseButton().OnPress(hub, &AnimationManager::CloseMenu);
//
// Lengths are pixels at 720 x 1280. `at` is a thing's centre, from its parent's centre, with y up.
// Names in quotes in these headers are those of the children that a function makes. Nothing here plays a
// sound.

#include "scenes/kit/basics.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/gauges.h"
#include "scenes/kit/guides.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/overlays.h"
#include "scenes/kit/popup.h"
