#pragma once

#include <array>

#include "game/common/common.h"

namespace glimtor {

/// The spots where rescued kittens land: its children "ParachutePoint0" to "ParachutePoint4".
class FindCorner final : public Component {
 public:
  static inline Ref<FindCorner> Instance;
  static constexpr int kSlots = 5;

  Vec2 ReturnPositionInLandingZone(int index) const;
  /// A kitten that had the slot is told that it is about to leave.
  void AddBabyAnimalToArray(int index, Node animal);

  std::array<Node, kSlots> babyAnimalArray;

 private:
  void Wake() override;
};

}  // namespace glimtor
