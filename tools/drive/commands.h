#pragma once

#include <string>
#include <string_view>

#include "drive/driver.h"

namespace glimtor {

struct Answer {
  /// One line, with "ok" and, when that is false, "error".
  std::string json;
  bool ok = true;
  bool endsRun = false;
};

/// Carries out one line of the driver's text protocol (see docs/driver.md).
Answer Execute(Driver& driver, std::string_view line);

}  // namespace glimtor
