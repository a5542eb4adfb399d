#pragma once

#include <string>

#include "services/parameters.h"

namespace services::local {

/// Something that a service was handed. It never holds a secret.
struct Event {
  std::string service;
  std::string name;
  Parameters parameters;

  /// The parameters as the text of a JSON object, in their order.
  std::string ParametersJson() const;
};

}  // namespace services::local
