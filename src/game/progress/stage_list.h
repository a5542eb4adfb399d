#pragma once

// The stages in which the main map's levels are released, and the two files that remember them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"

namespace glimtor {

/// A stage. The last of a list never opens: it marks the end of the map.
struct UnlockDate {
  /// Local time, "MM/dd/yyyy hh:mm:ss tt".
  std::string dateValue;
  bool isDateOpen = false;
  /// The stage's first level.
  int levelNo = 0;

  engine::DateTime Date() const;
  bool operator==(const UnlockDate&) const = default;
};

using StageList = std::vector<UnlockDate>;

/// Empty unless the text lists at least one stage, all with a date and a level of the map, in rising order.
std::optional<StageList> ParseStages(std::string_view json);
std::string StagesToJson(const StageList& stages);

/// The player's stages: from the files, or from the resources after an install, an update or any damage.
/// Never empty.
StageList LoadStages();
void StoreStages(const StageList& stages);
/// The next `LoadStages` starts from the resources again.
void ForgetStages();

}  // namespace glimtor
