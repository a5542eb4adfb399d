#pragma once

#include <string>
#include <variant>
#include <vector>

namespace services {

/// One named value of a reported event.
struct Parameter {
  std::string name;
  std::variant<int, double, std::string> value;

  bool operator==(const Parameter&) const = default;
};

/// In the order of sending: `{{"Label", "AdsShow"}, {"Value", 1}}`.
using Parameters = std::vector<Parameter>;

}  // namespace services
