/*
 * Reads a JSON object from the assets, lays an optional overlay file over it, and answers lookups
 * by dotted path. Files that cannot be read or are malformed stop the launch with a
 * `StartupError`, whereas a lookup that finds nothing, or a value of the wrong type, quietly gives
 * the fallback or an empty result. The getters share one walk down the tree, which yields a null
 * value for whatever is missing.
 */
#include "engine/storage/settings.h"

#include <fmt/core.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/startup_error.h"
#include "engine/core/text.h"
#include "engine/storage/file_io.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Lookups return references, so a missing value needs an object that outlives the call.
const Json kAbsent;
/// Copying and merging recurse, so a file nested without end would exhaust the stack.
constexpr int kDeepestNesting = 64;
/// Some hundred times what the game's own settings take.
constexpr std::size_t kMostSettingsBytes = std::size_t{1} << 20;

Json ReadObject(const std::string& path) {
  const std::optional<std::string> text = ReadFile(path, kMostSettingsBytes);
  if (!text) {
    // `errno` still has to hold the cause from `ReadFile`, so no other call may come between.
    const char* why = errno == EINVAL ? "it is not a plain file" : std::strerror(errno);
    throw StartupError(fmt::format("Cannot read the settings {}: {}", path, why));
  }
  try {
    Json json = Json::parse(*text, [&path](int depth, Json::parse_event_t, Json&) {
      if (depth <= kDeepestNesting) return true;
      throw StartupError(fmt::format("The settings {} are malformed: they are nested too deeply", path));
    });
    if (json.is_object()) return json;
  } catch (const Json::exception& error) {
    throw StartupError(fmt::format("The settings {} are malformed: {}", path, error.what()));
  }
  // Reached by text that is valid JSON but has a list or a bare value at the top.
  throw StartupError(fmt::format("The settings {} are malformed: they must be a JSON object", path));
}

// A name is an index in a list and a key elsewhere. The checks come first because `[]` on a const
// value must not be given a missing key or index. `contains` is false for anything but an object,
// so a step below a number or a null gives null again.
const Json& Child(const Json& node, const std::string& name) {
  if (node.is_array()) {
    const std::optional<int> index = ParseInt(name);
    return index && *index >= 0 && *index < std::ssize(node) ? node[*index] : kAbsent;
  }
  return node.contains(name) ? node[name] : kAbsent;
}

// The parser keeps integers in 64 bits, and `get<int>` would cut them down silently. A `double`
// holds every `int` exactly, so 2147483648 is refused; so is 3.0, which is stored as a float.
bool IsInt(const Json& value) {
  return value.is_number_integer() && value.get<double>() >= INT_MIN && value.get<double>() <= INT_MAX;
}

}  // namespace

struct Settings::Tree {
  Json root;

  // In {"a":[{"b":7}]}, "a.0.b" gives 7; "a.5.b" turns null at 5 and stays null through b.
  const Json& At(std::string_view path) const {
    const Json* node = &root;
    for (const std::string& name : Split(path, ".", EmptyParts::kDrop)) node = &Child(*node, name);
    return *node;
  }

  /// Null, which iterates as nothing, where the value is no list.
  const Json& ListAt(std::string_view path) const {
    const Json& value = At(path);
    return value.is_array() ? value : kAbsent;
  }
};

// The empty tree has a null root, so lookups need no check for a missing tree.
Settings::Settings() : tree_(std::make_shared<Tree>()) {}

Settings::Settings(const std::string& asset_folder, const std::string& overlay_file) {
  Json root = ReadObject(asset_folder + "/settings.json");
  // Objects merge key by key, lists are replaced whole, and a null removes its key:
  // {"a":{"x":1,"y":2}} under {"a":{"y":null}} leaves {"a":{"x":1}}.
  if (!overlay_file.empty()) root.merge_patch(ReadObject(overlay_file));
  tree_ = std::make_shared<Tree>(std::move(root));
}

// A key that is present but holds null counts as absent.
bool Settings::Has(std::string_view path) const { return !tree_->At(path).is_null(); }

bool Settings::GetBool(std::string_view path, bool fallback) const {
  const Json& value = tree_->At(path);
  return value.is_boolean() ? value.get<bool>() : fallback;
}

int Settings::GetInt(std::string_view path, int fallback) const {
  const Json& value = tree_->At(path);
  return IsInt(value) ? value.get<int>() : fallback;
}

double Settings::GetNumber(std::string_view path, double fallback) const {
  const Json& value = tree_->At(path);
  return value.is_number() ? value.get<double>() : fallback;
}

std::string Settings::GetString(std::string_view path, std::string_view fallback) const {
  const Json& value = tree_->At(path);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

std::string Settings::GetJson(std::string_view path) const {
  const Json& value = tree_->At(path);
  return value.is_null() ? std::string() : value.dump();
}

std::vector<std::string> Settings::GetStrings(std::string_view path) const {
  std::vector<std::string> strings;
  for (const Json& element : tree_->ListAt(path)) {
    // Elements of another type are dropped, so positions can shift: ["a",1,"b"] gives two strings,
    // with "b" at 1.
    if (element.is_string()) strings.push_back(element.get<std::string>());
  }
  return strings;
}

std::vector<int> Settings::GetInts(std::string_view path) const {
  std::vector<int> numbers;
  for (const Json& element : tree_->ListAt(path)) {
    if (IsInt(element)) numbers.push_back(element.get<int>());
  }
  return numbers;
}

std::vector<Settings> Settings::GetList(std::string_view path) const {
  std::vector<Settings> list;
  // Each element is copied into a tree of its own, so paths start at the element and the result
  // does not depend on this object's lifetime.
  for (const Json& element : tree_->ListAt(path)) list.emplace_back().tree_ = std::make_shared<Tree>(element);
  return list;
}

std::vector<std::string> Settings::Keys(std::string_view path) const {
  std::vector<std::string> keys;
  if (const Json& value = tree_->At(path); value.is_object()) {
    // The library's default object is a sorted map, so the keys come in sorted order, not the
    // file's.
    for (const auto& member : value.items()) keys.push_back(member.key());
  }
  return keys;
}

}  // namespace engine
