#include "engine/storage/preference_file.h"

#include <sys/resource.h>
#include <sys/statvfs.h>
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

/// 0 when the file's count of saves is missing, or is no count that saves could have reached.
std::int64_t ReadSerial(Database& database) {
  try {
    Statement save = database.Query("SELECT serial FROM save");
    if (!save.Next() || save.TypeOf(0) != Statement::Type::kInteger) return 0;
    const std::int64_t serial = save.Int64(0);
    return serial > 0 && serial <= PreferenceSnapshot::kHighestSerial ? serial : 0;
  } catch (const DatabaseError& error) {
    if (!error.IsDamage()) throw;
    return 0;
  }
}

/// Less room than this on the disk is none, for a save.
constexpr std::uintmax_t kLeastRoom = 256 << 10;

/// Why the file could not be written. SQLite calls most failures of the disk an error of input or output,
/// whatever their cause, so the folder is asked too.
SaveTrouble TroubleOf(const DatabaseError& error, const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path();
  struct statvfs disk{};
  const bool known = statvfs(folder.c_str(), &disk) == 0;
  if (error.IsReadOnly() || (known && (disk.f_flag & ST_RDONLY) != 0) || access(folder.c_str(), W_OK) != 0) {
    return SaveTrouble::kReadOnly;
  }
  // A limit on the size of files stops the writes as a full disk does.
  rlimit limit{};
  const bool limited = getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
  if (error.IsDiskFull() || limited ||
      (known && std::uintmax_t{disk.f_bavail} * disk.f_frsize < kLeastRoom)) {
    return SaveTrouble::kDiskFull;
  }
  return SaveTrouble::kDiskError;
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
    trouble_ = SaveTrouble::kNone;
  } catch (const DatabaseError& error) {
    if (!failing_) LogError("Cannot save to {}: {}", path_, error.what());
    failing_ = true;
    trouble_ = TroubleOf(error, path_);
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

  for (Statement row = database.Query("SELECT key, value FROM preferences"); row.Next();) {
    snapshot.values.emplace(row.Text(0), ValueIn(row, 1));
  }
  snapshot.found = true;
  snapshot.serial = ReadSerial(database);
  if (snapshot.serial == 0)
    LogError("{} has no count of saves that can be trusted, so its save counts as the oldest", path_);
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
