#pragma once

// Idle motions. They ignore the time scale, cost nothing while hidden and never move an object's centre.

#include "scenes/kit/style.h"

namespace glimtor::kit {

/// Swells by the share `amount` and back.
void Pulse(Node object, float amount = 0.05f, float seconds = 1.2f);
/// Is drawn floating to and fro by `reach` pixels.
void Bob(Node object, Vec2 reach = {0, 8}, float seconds = 1.8f);
/// Positive is counter-clockwise.
void Spin(Node object, float degreesPerSecond = -20);
/// Rocks by `degrees` to either side.
void Sway(Node object, float degrees = 5, float seconds = 2);
/// Springs up from nothing each time that it is shown.
void PopIn(Node object, float delay = 0);
/// Fades in each time that it is shown.
void FadeIn(Node object, float seconds = 0.2f);

}  // namespace glimtor::kit
