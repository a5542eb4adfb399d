#pragma once

#include <optional>

#include "game/common/common.h"

namespace glimtor {

/// The way of an icon to its place. It starts and ends at rest.
struct Flight {
  /// In the world as the flight starts. From then on it moves with the traveller's parent, as the start
  /// does, so a flight under a canvas is not disturbed by the camera.
  Vec2 to;
  /// When given, it is followed instead.
  Node target;
  float seconds = 0.5f;
  /// The share of the time that the move across takes. Less than all of it bends the path.
  float across = 1;
  /// How far it sinks, in world units, before it sets out upwards.
  float dip = 0;
  /// The local scale and rotation at the end. Without them those are left alone.
  std::optional<Vec2> scale;
  std::optional<float> rotation;
  bool destroys = false;
};

/// Flies from where the traveller is now, and leaves it exactly on the end values. With no time it stays put.
Task Fly(Node traveller, Flight flight);

}  // namespace glimtor
