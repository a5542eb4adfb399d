/*
 * Turns one setting, already split into words, into a change of one field of `Conditions`. The
 * first word and the number of words pick the branch, and `Choose` maps the value word to an
 * enumerator. An unknown word throws before the assignment, so a refused setting leaves the
 * conditions as they were.
 */
#include "services/local/conditions.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

#include "services/local/prices.h"

namespace services::local {
namespace {

/// The place of `word` among the choices, which follow the order of the enumeration.
template <class Choice>
Choice Choose(const std::string& word, const std::vector<std::string_view>& choices) {
  auto found = std::ranges::find(choices, word);
  if (found == choices.end()) {
    throw std::invalid_argument(fmt::format("\"{}\" is not one of {}", word, fmt::join(choices, ", ")));
  }
  // The offset becomes the enumerator's value: "late" is at index 2 of {"up", "down", "late"},
  // which is `StoreCondition::kLate`. For `bool`, "off" is 0.
  return static_cast<Choice>(found - choices.begin());
}

}  // namespace

void Conditions::Set(const std::vector<std::string>& words) {
  auto is = [&](std::string_view name, size_t values) {
    return words.size() == values + 1 && words[0] == name;
  };
  if (is("network", 1)) {
    online = Choose<bool>(words[1], {"off", "on"});
  } else if (is("store", 1)) {
    store = Choose<StoreCondition>(words[1], {"up", "down", "late"});
  } else if (is("ads", 1)) {
    ads = Choose<AdCondition>(words[1], {"ready", "empty", "failing"});
  } else if (is("backend", 1)) {
    backend = Choose<BackendCondition>(words[1], {"up", "down", "flaky"});
  } else if (is("currency", 1) && IsCurrencyCode(words[1])) {
    currency = words[1];
  } else if (is("config", 2)) {
    config[words[1]] = words[2];
  } else {
    throw std::invalid_argument(fmt::format("unknown service setting \"{}\"", fmt::join(words, " ")));
  }
}

}  // namespace services::local
