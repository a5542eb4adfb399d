#include "engine/storage/preference_file.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/core/startup_error.h"

namespace engine {
namespace {

// "value" has no declared type, so SQLite keeps the type that each value was given.
constexpr const char* kEmptyTables = R"(
  CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS save (serial INTEGER NOT NULL);
  DELETE FROM preferences;
  DELETE FROM save;
  INSERT INTO save VALUES (0);
)";

PreferenceValue ValueIn(const Statement& row, int column) {
  switch (row.TypeOf(column)) {
    case Statement::Type::kInteger:
      return row.Int(column);
    case Statement::Type::kReal:
      return static_cast<float>(row.Real(column));
    case Statement::Type::kText:
      return row.Text(column);
    case Statement::Type::kNull:
      return NAN;  // SQLite stores a NaN as NULL.
  }
  return {};
}

bool PassesCheck(Database& database) {
  Statement check = database.Query("PRAGMA quick_check(1)");
  return check.Next() && check.Text(0) == "ok";
}

}  // namespace

PreferenceSnapshot PreferenceFile::Load() {
  namespace fs = std::filesystem;
  // An empty file is a new one; a folder or a pipe in its place is damage, which opening it finds.
  std::error_code unknown;
  const fs::file_status status = fs::status(path_, unknown);
  if (!fs::exists(status) || (fs::is_regular_file(status) && fs::file_size(path_, unknown) == 0)) return {};
  if (access(path_.c_str(), R_OK | W_OK) != 0) throw StartupError(fmt::format("Cannot write to {}", path_));
  try {
    if (std::optional<PreferenceSnapshot> snapshot = Read()) {
      serial_ = snapshot->serial;
      return std::move(*snapshot);
    }
  } catch (const DatabaseError& error) {
    if (!error.IsDamage()) throw StartupError(fmt::format("Cannot read {}: {}", path_, error.what()));
  }
  SetAside();
  return {};
}

bool PreferenceFile::Store(const PreferenceSnapshot& snapshot, const Keys& changed, bool synced) {
  try {
    Write(snapshot, changed, synced);
    serial_ = snapshot.serial;
    failing_ = false;
  } catch (const DatabaseError& error) {
    if (!failing_) LogError("Cannot save to {}: {}", path_, error.what());
    failing_ = true;
    if (error.IsDamage()) SetAside();
  }
  return !failing_;
}

Database& PreferenceFile::Open() {
  if (!database_) database_.emplace(path_, Database::Sharing::kExclusive);
  return *database_;
}

std::optional<PreferenceSnapshot> PreferenceFile::Read() {
  Database& database = Open();
  if (!PassesCheck(database)) return std::nullopt;
  database.RequireSchema(kEmptyTables, true);
  PreferenceSnapshot snapshot;
  const bool ever_saved = database.Query("SELECT 1 FROM sqlite_master").Next();
  if (!ever_saved) return snapshot;

  Statement save = database.Query("SELECT serial FROM save");
  if (!save.Next()) return std::nullopt;
  snapshot.serial = save.Int64(0);
  for (Statement row = database.Query("SELECT key, value FROM preferences"); row.Next();) {
    snapshot.values.emplace(row.Text(0), ValueIn(row, 1));
  }
  return snapshot;
}

void PreferenceFile::Write(const PreferenceSnapshot& snapshot, const Keys& changed, bool synced) {
  Database& database = Open();
  database.SetSyncedCommits(synced);
  Transaction transaction(database);
  const bool afresh = failing_ || serial_ == 0 || serial_ != snapshot.serial - 1;
  if (afresh) database.Execute(kEmptyTables);

  Statement put = database.Prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
  const auto write_key = [&](const std::string& key) {
    if (const auto found = snapshot.values.find(key); found != snapshot.values.end()) {
      std::visit([&](const auto& value) { put.Bind(key, value).Run(); }, found->second);
    } else {
      database.Run("DELETE FROM preferences WHERE key = ?", key);
    }
  };
  if (afresh) {
    for (const auto& entry : snapshot.values) write_key(entry.first);
  } else {
    for (const std::string& key : changed) write_key(key);
  }
  database.Run("UPDATE save SET serial = ?", snapshot.serial);
  transaction.Commit();
}

void PreferenceFile::SetAside() {
  LogError("{} is damaged and has been set aside", path_);
  set_aside_ = true;
  database_.reset();
  serial_ = 0;
  Database::SetAside(path_);
}

}  // namespace engine
