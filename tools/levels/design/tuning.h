#pragma once

#include <map>
#include <optional>
#include <string>

#include "levels/rules/level_text.h"

namespace glimtor::levels {

/// What playing a level has shown.
struct Tuning {
  int variant = 0;  ///< Another number draws another level from the same plan.
  std::optional<Terms> terms;
};

/// By level id.
using TuningTable = std::map<std::string, Tuning>;

/// Lines of an id and a variant, then either nothing or the shots and three thresholds; "#" starts a
/// comment line. Throws at any other line.
TuningTable ParseTuning(std::string_view text);
/// In the order of the plans.
std::string FormatTuning(const TuningTable& table);

}  // namespace glimtor::levels
