/*
 * Sends a node to a goal by handing its settings to the shared flight, which removes the node on
 * arrival.
 */
#include "game/level/goal_flight.h"

#include "game/common/flight.h"

namespace glimtor {

Node GoalIcon() { return InCanvas("Target/Target_Icon"); }

Task FlyToGoal(Node traveller, Node destination, GoalFlight flight) {
  constexpr float kDipDepth = 1;
  // `endScale` is relative: a traveller at scale 0.5 with `endScale` 2 arrives at scale 1.
  return Fly(traveller, {.target = destination,
                         .seconds = flight.seconds,
                         .dip = kDipDepth,
                         .scale = traveller->LocalScale() * flight.endScale,
                         .destroys = true});
}

}  // namespace glimtor
