#pragma once

#include "bench/measure.h"

namespace glimtor::bench {

struct Report {
  std::string gameRenderer;
  std::string floorRenderer;
  int rounds = 5;
  int levels = 100;
  /// The parts to measure; none means all.
  std::vector<std::string> only;
  Figures figures;
};

/// Each target beside what was measured.
std::string AsTable(const Report& report);
/// The same, and every figure.
std::string AsJson(const Report& report);

}  // namespace glimtor::bench
