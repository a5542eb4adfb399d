#pragma once

#include <array>

#include "game/common/common.h"

namespace glimtor {

/// Starts the main map: its music, and the greeting of a player who comes back from a level.
class MapScreen final : public Behaviour {
 public:
  /// The levels at which the map's chests open.
  static constexpr std::array<int, 52> chestOpenLevel{
      8,    15,   22,   30,   37,   60,   90,   120,  150,  180,  210,  240,  275,
      310,  350,  390,  430,  470,  510,  555,  600,  645,  690,  735,  780,  825,
      870,  915,  960,  1000, 1045, 1090, 1135, 1180, 1225, 1270, 1314, 1360, 1405,
      1450, 1494, 1540, 1585, 1630, 1674, 1720, 1765, 1810, 1854, 1900, 1945, 2000};

 private:
  int Order() const override;
  void Wake() override;
  void Start() override;
};

}  // namespace glimtor
