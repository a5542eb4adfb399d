/*
 * Finds landing spots by child name and remembers which animal holds each slot.
 */
#include "game/field/find_corner.h"

#include "game/field/object_pooling.h"

namespace glimtor {

void FindCorner::Wake() {
  if (!Instance) Instance = this;
}

Vec2 FindCorner::ReturnPositionInLandingZone(int index) const {
  return Self()->Child("ParachutePoint" + std::to_string(index))->Position();
}

void FindCorner::AddBabyAnimalToArray(int index, Node animal) {
  // The newcomer is stored before the old holder is told; at() throws for an index outside 0 to 4.
  if (const Node previous = std::exchange(babyAnimalArray.at(index), animal)) {
    previous->Get<ObjectPoolingElement>()->isGonnaJumpOut = true;
  }
}

}  // namespace glimtor
