#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;

/// Why the saves are not reaching the disk, while they are not.
enum class SaveTrouble { kNone, kDiskFull, kReadOnly, kDiskError };

/// The player's saved state: typed values under keys. Reads and writes touch only memory, and whatever one
/// frame changed is stored together or not at all. A key that holds another type reads as the fallback.
class Preferences {
 public:
  /// Opens the store in `folder`, creating both, and keeps other launches out of it. A damaged file is set
  /// aside for the last good copy. Throws `StartupError` when the folder is in use, cannot be written or has
  /// a path too long for the files in it.
  explicit Preferences(const std::string& folder);
  /// Stores what is left, without calling back.
  ~Preferences();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  std::optional<PreferenceValue> Get(std::string_view key) const;
  bool HasKey(std::string_view key) const;
  /// Every key that holds a value, in order.
  std::vector<std::string> Keys() const;
  /// Whether this launch found a save but could read neither copy of it, and so began with nothing.
  bool WasSaveLost() const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  /// Returns the new value, which stops at the ends of `int`.
  int AddInt(std::string_view key, int amount);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Makes this frame's commit wait for the disk, and calls back once everything set so far is safely there:
  /// later if the disk is full, or never.
  void WhenOnDisk(Action callback);

  /// The engine's call at the end of each frame; free when nothing changed. Returns false while changes wait
  /// for the disk to take them: they stay readable and are tried again.
  bool Commit();
  /// Why the last save did not reach the disk; `kNone` once one has.
  SaveTrouble Trouble() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

Preferences& Prefs();

}  // namespace engine
