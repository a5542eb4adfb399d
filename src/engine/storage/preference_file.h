#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "engine/core/string_map.h"
#include "engine/storage/database.h"
#include "engine/storage/preferences.h"

namespace engine {

struct PreferenceSnapshot {
  /// Beyond any count of saves: a serial above it has been damaged, and the count starts again below it.
  static constexpr std::int64_t kHighestSerial = std::int64_t{1} << 62;

  StringMap<PreferenceValue> values;
  /// Counts the saves, so that of two files the later one is known. 0 for none, or for one that was read
  /// from a file whose serial cannot be trusted: that save is older than any other.
  std::int64_t serial = 0;
  /// Whether it holds a save, if maybe one of unknown age.
  bool found = false;
};

/// One copy of the preferences on the disk. It always holds one whole save, or none.
class PreferenceFile {
 public:
  using Keys = std::set<std::string, std::less<>>;

  explicit PreferenceFile(std::string path) : path_(std::move(path)) {}

  /// Empty when the file is absent, or was damaged and has been set aside.
  /// Throws `StartupError` when a file that may be sound cannot be used.
  PreferenceSnapshot Load();
  /// Brings the file up to `snapshot`, which differs from the save before it in `changed`. A file that missed
  /// that save is written afresh. Returns false, leaving the file as it was, when the disk refuses.
  bool Store(const PreferenceSnapshot& snapshot, const Keys& changed, bool synced);

  bool Holds(const PreferenceSnapshot& snapshot) const { return serial_ == snapshot.serial; }
  /// Takes the file as holding no save that the next one can build on, so that `Store` writes it whole.
  void Disown() { serial_ = 0; }
  /// Whether the file has been found damaged, and renamed with ".damaged", since it was opened.
  bool WasSetAside() const { return set_aside_; }
  /// Why the last `Store` failed; `kNone` when it did not.
  SaveTrouble Trouble() const { return trouble_; }

 private:
  Database& Open();
  std::optional<PreferenceSnapshot> Read();
  void Write(const PreferenceSnapshot& snapshot, const Keys& changed, bool synced);
  void SetAside();

  std::string path_;
  std::optional<Database> database_;
  std::int64_t serial_ = 0;
  bool failing_ = false;
  bool set_aside_ = false;
  SaveTrouble trouble_ = SaveTrouble::kNone;
};

}  // namespace engine
