#pragma once

#include <filesystem>
#include <vector>

#include "levels/design/plan.h"
#include "levels/design/tuning.h"

namespace glimtor::levels {

/// Has the bot play the chosen levels, and enters in `table` the shots with which it wins each as often as
/// its plan asks, and the scores for the stars. A generated level that proves too short, too long or
/// unsound is drawn again, and whatever other level changes with it is measured too.
/// False when some level could not be measured.
bool Calibrate(const std::vector<Plan>& chosen, const std::filesystem::path& handMadeFolder,
               TuningTable& table);

}  // namespace glimtor::levels
