#include "engine/storage/preferences.h"

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>
#include <utility>

#include <fmt/core.h>

#include "engine/core/fault.h"
#include "engine/core/startup_error.h"
#include "engine/storage/database.h"
#include "engine/storage/folder_lock.h"
#include "engine/storage/preference_file.h"

namespace engine {
namespace {

constexpr int kCommitsBetweenRetries = 60;
/// Room for the names of the files that the app keeps in the folder, and their journals.
constexpr std::size_t kLongestNameInFolder = 32;

/// SQLite can open no file whose path is longer than its limit, so a folder that leaves too little room is
/// refused at once, as one that cannot be written is, and never loses every save in silence.
void RequireShortEnoughPath(const std::string& folder) {
  std::error_code error;
  const std::string full = std::filesystem::canonical(folder, error).string();
  const std::size_t longest = Database::LongestPath() - kLongestNameInFolder;
  if (error || full.size() <= longest) return;
  throw StartupError(
      fmt::format("The path of the folder {} is too long for the game's files: it has {} bytes, "
                  "and can have at most {}",
                  folder, full.size(), longest));
}

}  // namespace

/// Every save goes to two files, one after the other, so that damage to either costs nothing.
struct Preferences::State {
  explicit State(const std::string& folder)
      : lock(folder),
        files{PreferenceFile(folder + "/preferences.db"), PreferenceFile(folder + "/preferences-copy.db")} {
    RequireShortEnoughPath(folder);
    // Of two saves of the same age, the first file's is the later, since every save goes there first.
    std::array<PreferenceSnapshot, 2> stored{files[0].Load(), files[1].Load()};
    PreferenceSnapshot* chosen = &current;
    for (PreferenceSnapshot& save : stored) {
      if (save.serial > chosen->serial || (save.found && !chosen->found)) chosen = &save;
    }
    // A file that claims the same save but holds another has none to build on, and is written whole.
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (&stored[i] != chosen && files[i].Holds(*chosen) && stored[i].values != chosen->values) {
        files[i].Disown();
      }
    }
    if (chosen != &current) current = std::move(*chosen);
    save_lost = !current.found && std::ranges::any_of(files, &PreferenceFile::WasSetAside);
    // A save whose count cannot be trusted is written afresh at once, with a count that can.
    const bool trusted = current.serial > 0 || !current.found;
    if (!trusted || !std::ranges::all_of(files, [this](const auto& file) { return file.Holds(current); })) {
      Save(false);
    }
  }

  template <class Value>
  const Value* Find(std::string_view key) const {
    const auto found = current.values.find(key);
    return found == current.values.end() ? nullptr : std::get_if<Value>(&found->second);
  }

  template <class Value, class Given>
  void Set(std::string_view key, Given value) {
    if (const Value* old = Find<Value>(key); old && *old == value) return;
    current.values.insert_or_assign(std::string(key), Value(value));
    changed.emplace(key);
  }

  bool Save(bool synced) {
    // Starting again writes both files afresh, since neither holds the save before.
    current.serial = current.serial < PreferenceSnapshot::kHighestSerial ? current.serial + 1 : 1;
    bool saved = false;
    for (PreferenceFile& file : files) saved |= file.Store(current, changed, synced);
    if (saved) changed.clear();
    commits_until_retry = saved ? 0 : kCommitsBetweenRetries;
    trouble = saved ? SaveTrouble::kNone : files.front().Trouble();
    return saved;
  }

  FolderLock lock;
  std::array<PreferenceFile, 2> files;
  PreferenceSnapshot current;
  PreferenceFile::Keys changed;
  std::vector<Action> waiting_for_disk;
  int commits_until_retry = 0;
  bool save_lost = false;
  SaveTrouble trouble = SaveTrouble::kNone;
};

Preferences::Preferences(const std::string& folder) : state_(std::make_unique<State>(folder)) {}

Preferences::~Preferences() {
  if (!state_->changed.empty()) state_->Save(false);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const int* value = state_->Find<int>(key);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const float* value = state_->Find<float>(key);
  return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* value = state_->Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

std::optional<PreferenceValue> Preferences::Get(std::string_view key) const {
  const auto found = state_->current.values.find(key);
  if (found == state_->current.values.end()) return std::nullopt;
  return found->second;
}

bool Preferences::HasKey(std::string_view key) const { return state_->current.values.contains(key); }

std::vector<std::string> Preferences::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : state_->current.values) keys.push_back(key);
  std::ranges::sort(keys);
  return keys;
}

bool Preferences::WasSaveLost() const { return state_->save_lost; }

void Preferences::SetInt(std::string_view key, int value) { state_->Set<int>(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { state_->Set<float>(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) {
  state_->Set<std::string>(key, value);
}

int Preferences::AddInt(std::string_view key, int amount) {
  const std::int64_t sum = std::int64_t{GetInt(key)} + amount;
  const int value = static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
  SetInt(key, value);
  return value;
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = state_->current.values.find(key);
  if (found == state_->current.values.end()) return;
  state_->changed.emplace(key);
  state_->current.values.erase(found);
}

void Preferences::DeleteAll() {
  for (const auto& entry : state_->current.values) state_->changed.insert(entry.first);
  state_->current.values.clear();
}

void Preferences::WhenOnDisk(Action callback) {
  state_->waiting_for_disk.push_back(std::move(callback));
  state_->commits_until_retry = 0;
}

SaveTrouble Preferences::Trouble() const { return state_->trouble; }

bool Preferences::Commit() {
  State& state = *state_;
  const bool synced = !state.waiting_for_disk.empty();
  if (state.changed.empty() && !synced) return true;
  if (state.commits_until_retry > 0 && --state.commits_until_retry > 0) return false;
  if (!state.Save(synced)) return false;
  for (const Action& callback : std::exchange(state.waiting_for_disk, {})) Guarded(callback);
  return true;
}

}  // namespace engine
