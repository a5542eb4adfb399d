#pragma once

#include "bench/measure.h"

namespace glimtor::bench {

struct Report {
  std::string gameRenderer;
  std::string floorRenderer;
  int rounds = 5;
  int levels = 100;
  Figures figures;
};

/// Each target beside what was measured.
std::string AsTable(const Report& report);
/// The same, and every figure.
std::string AsJson(const Report& report);

}  // namespace glimtor::bench
