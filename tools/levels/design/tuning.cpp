/*
 * Reads and writes the table of tunings as tab-separated text. Both directions use the same order
 * of fields, so what FormatTuning writes ParseTuning can read back.
 */
#include "levels/design/tuning.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/text.h"
#include "levels/design/plan.h"

namespace glimtor::levels {

TuningTable ParseTuning(std::string_view text) {
  TuningTable table;
  int lineNumber = 0;
  for (const std::string& line : engine::Split(text, "\n")) {
    ++lineNumber;
    // The carriage return counts as a separator, so files with Windows line ends parse too.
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
    // Assigns a whole new entry, so when an id occurs twice the later line wins, terms included.
    Tuning& tuning = table[fields[0]] = {.variant = number(1)};
    if (fields.size() == 6) tuning.terms = Terms{number(2), {number(3), number(4), number(5)}};
  }
  return table;
}

std::string FormatTuning(const TuningTable& table) {
  std::string text =
      "# Written by `glimtor-levels calibrate`; see docs/levels.md.\n# "
      "level\tvariant\tshots\tstar1\tstar2\tstar3\n";
  // Walks the plans, not the table, so an entry whose id no longer belongs to a plan is dropped.
  for (const Plan& plan : AllPlans()) {
    const auto entry = table.find(plan.id);
    if (entry == table.end()) continue;
    const auto& [variant, terms] = entry->second;
    text += fmt::format("{}\t{}", plan.id, variant);
    text += terms ? fmt::format("\t{}\t{}\n", terms->shots, fmt::join(terms->stars, "\t")) : "\n";
  }
  return text;
}

}  // namespace glimtor::levels
