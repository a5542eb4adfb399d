#include "levels/design/tuning.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/text.h"

namespace glimtor::levels {

TuningTable ParseTuning(std::string_view text) {
  TuningTable table;
  int lineNumber = 0;
  for (const std::string& line : engine::Split(text, "\n")) {
    ++lineNumber;
    const auto fields = engine::Split(line, "\t \r", engine::EmptyParts::kDrop);
    if (fields.empty() || line.starts_with('#')) continue;
    const auto malformed = [=] {
      return std::runtime_error(fmt::format("line {} of the tuning table is malformed", lineNumber));
    };
    const auto number = [&](std::size_t field) {
      const auto value = engine::ParseInt(fields[field]);
      if (!value) throw malformed();
      return *value;
    };
    if (fields.size() != 2 && fields.size() != 6) throw malformed();
    Tuning& tuning = table[fields[0]] = {.variant = number(1)};
    if (fields.size() == 6) tuning.terms = Terms{number(2), {number(3), number(4), number(5)}};
  }
  return table;
}

}  // namespace glimtor::levels
