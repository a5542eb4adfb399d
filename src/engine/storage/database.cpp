#include "engine/storage/database.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 5000;
constexpr int kRetryPauseMs = 10;
constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};
/// A statement is stopped after this many calls of the progress handler since it started, each after
/// `kWorkPerCall` instructions of SQLite's machine: some tens of milliseconds.
constexpr int kWorkPerCall = 10'000;
constexpr long kMostWorkPerStatement = 300;

int StopLongWork(void* watch) {
  long* work = *static_cast<long**>(watch);
  return work && ++*work > kMostWorkPerStatement ? 1 : 0;
}

void CheckResult(sqlite3* connection, int code) {
  if (code != SQLITE_OK) throw DatabaseError(code, sqlite3_errmsg(connection));
}

/// SQLite would wait for good on a pipe and refuse a folder, neither of which it could ever use; nor could it
/// use a link that leads round in a circle, or anything else whose kind cannot be told.
void RequirePlainFiles(const std::string& path) {
  for (const char* suffix : kCompanions) {
    struct stat status{};
    const std::string file = path + suffix;
    if (stat(file.c_str(), &status) == 0 ? !S_ISREG(status.st_mode) : errno != ENOENT && errno != ENOTDIR) {
      throw DatabaseError(SQLITE_NOTADB, fmt::format("{} is not a plain file", file));
    }
  }
}

}  // namespace

bool DatabaseError::IsDamage() const {
  // The plain error code is what a table or column that has gone missing gives.
  return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR;
}

bool DatabaseError::IsTooBig() const { return code_ == SQLITE_TOOBIG; }

bool DatabaseError::IsDiskFull() const { return code_ == SQLITE_FULL; }

bool DatabaseError::IsReadOnly() const { return code_ == SQLITE_READONLY || code_ == SQLITE_PERM; }

void Statement::Finalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

bool Statement::Next() {
  *watch_ = work_.get();
  const int code = sqlite3_step(statement_.get());
  *watch_ = nullptr;
  if (code == SQLITE_ROW) return true;
  if (code != SQLITE_DONE) Check(code);
  return false;
}

int Statement::Run() {
  while (Next()) {
  }
  return sqlite3_changes(sqlite3_db_handle(statement_.get()));
}

Statement::Type Statement::TypeOf(int column) const {
  switch (sqlite3_column_type(statement_.get(), column)) {
    case SQLITE_NULL:
      return Type::kNull;
    case SQLITE_INTEGER:
      return Type::kInteger;
    case SQLITE_FLOAT:
      return Type::kReal;
    default:
      return Type::kText;
  }
}

// SQLite would keep the low 32 bits, so that a stored 2^32 + 5 read as 5.
int Statement::Int(int column) const {
  return static_cast<int>(std::clamp<std::int64_t>(Int64(column), INT_MIN, INT_MAX));
}
std::int64_t Statement::Int64(int column) const { return sqlite3_column_int64(statement_.get(), column); }
double Statement::Real(int column) const { return sqlite3_column_double(statement_.get(), column); }

std::string Statement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_.get(), column);
  if (!text) return {};
  return {text, text + sqlite3_column_bytes(statement_.get(), column)};
}

void Statement::Reset() {
  sqlite3_reset(statement_.get());
  *work_ = 0;
}

void Statement::BindAt(int index, double value) {
  Check(sqlite3_bind_double(statement_.get(), index, value));
}
void Statement::BindAt(int index, std::nullptr_t) { Check(sqlite3_bind_null(statement_.get(), index)); }

void Statement::BindAt(int index, std::string_view value) {
  // An empty view may point nowhere, which would be bound as NULL.
  const char* text = value.empty() ? "" : value.data();
  Check(sqlite3_bind_text64(statement_.get(), index, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Statement::BindInteger(int index, std::int64_t value) {
  Check(sqlite3_bind_int64(statement_.get(), index, value));
}

void Statement::Check(int code) const { CheckResult(sqlite3_db_handle(statement_.get()), code); }

void Database::Closer::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

Database::Database(const std::string& path, Sharing sharing) {
  RequirePlainFiles(path);
  sqlite3* connection = nullptr;
  const int code =
      sqlite3_open_v2(path.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection_.reset(connection);
  CheckResult(connection, code);
  Guard();
  if (sharing == Sharing::kExclusive) Execute("PRAGMA locking_mode = EXCLUSIVE");
  EnterWalMode();
}

void Database::LimitValues(int bytes) { sqlite3_limit(connection_.get(), SQLITE_LIMIT_LENGTH, bytes); }

std::size_t Database::LongestPath() {
  const sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
  return files ? static_cast<std::size_t>(files->mxPathname) : 0;
}

void Database::Guard() {
  sqlite3* connection = connection_.get();
  for (const auto [option, value] : {std::pair{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                     {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                     {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                                     {SQLITE_DBCONFIG_ENABLE_VIEW, 0}}) {
    CheckResult(connection, sqlite3_db_config(connection, option, value, nullptr));
  }
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
  sqlite3_progress_handler(connection, kWorkPerCall, StopLongWork, watch_.get());
}

void Database::SetAside(const std::string& path) {
  namespace fs = std::filesystem;
  for (const char* suffix : kCompanions) {
    const std::string from = path + suffix;
    const std::string to = path + ".damaged" + suffix;
    std::error_code error;
    fs::rename(from, to, error);
    // A file is renamed over the damage set aside before it, but a folder is not, nor is anything over one:
    // that damage, which is of no more use than the new, goes first.
    if (error && fs::exists(fs::symlink_status(from, error)) && fs::remove_all(to, error) > 0)
      fs::rename(from, to, error);
  }
}

void Database::EnterWalMode() {
  SetSyncedCommits(false);
  // When two processes create the file at once, SQLite refuses one of them without waiting.
  const auto enter = [this] {
    return sqlite3_exec(connection_.get(), "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  };
  int code = enter();
  for (int waited = 0; code == SQLITE_BUSY && waited < kBusyTimeoutMs; waited += kRetryPauseMs) {
    sqlite3_sleep(kRetryPauseMs);
    code = enter();
  }
  CheckResult(connection_.get(), code);
}

void Database::Execute(const char* script) {
  long work = 0;
  *watch_ = &work;
  const int code = sqlite3_exec(connection_.get(), script, nullptr, nullptr, nullptr);
  *watch_ = nullptr;
  CheckResult(connection_.get(), code);
}

Statement Database::Prepare(std::string_view sql) {
  if (required_ && SchemaVersion() != checked_version_) CheckSchema();
  return PrepareUnchecked(sql);
}

Statement Database::PrepareUnchecked(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  const int length = static_cast<int>(sql.size());
  CheckResult(connection_.get(),
              sqlite3_prepare_v2(connection_.get(), sql.data(), length, &statement, nullptr));
  return Statement(statement, watch_.get());
}

std::int64_t Database::SchemaVersion() const {
  sqlite3_stmt* statement = nullptr;
  CheckResult(connection_.get(),
              sqlite3_prepare_v2(connection_.get(), "PRAGMA schema_version", -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, Statement::Finalizer> owned(statement);
  const int code = sqlite3_step(statement);
  if (code != SQLITE_ROW) CheckResult(connection_.get(), code);
  return sqlite3_column_int64(statement, 0);
}

void Database::RequireSchema(const char* schema, bool or_nothing) {
  required_ = schema;
  or_nothing_ = or_nothing;
  checked_version_ = -1;
  CheckSchema();
}

void Database::CheckSchema() {
  constexpr std::string_view kListing =
      "SELECT type, name, tbl_name, coalesce(sql, '') FROM sqlite_schema ORDER BY type, name";
  const auto list = [&](Database& database) {
    std::string listing;
    for (Statement row = database.PrepareUnchecked(kListing); row.Next();) {
      for (int column = 0; column < 4; ++column) listing += row.Text(column) + '\0';
    }
    return listing;
  };
  const std::int64_t version = SchemaVersion();
  const std::string found = list(*this);
  if (!(or_nothing_ && found.empty())) {
    Database own(":memory:");
    own.Execute(required_);
    if (found != list(own)) throw DatabaseError(SQLITE_CORRUPT, "The file's schema is not the game's own");
  }
  checked_version_ = version;
}

std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(connection_.get()); }

void Database::SetSyncedCommits(bool synced) {
  Execute(synced ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
}

Transaction::Transaction(Database& database) : database_(database) { database_.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  // SQLite may have rolled back by itself already, so a failure here means nothing.
  if (!committed_) sqlite3_exec(database_.connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
  database_.Execute("COMMIT");
  committed_ = true;
}

}  // namespace engine
