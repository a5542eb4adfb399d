#include "services/local/records.h"

#include <fstream>

#include "engine/core/log.h"

namespace services::local {
namespace {

namespace fs = std::filesystem;

// Times are Unix milliseconds.
constexpr char kOwnSchema[] = R"(
  CREATE TABLE IF NOT EXISTS transactions(
    number INTEGER PRIMARY KEY, id TEXT UNIQUE, product TEXT, receipt TEXT, finished INTEGER DEFAULT 0);
  CREATE TABLE IF NOT EXISTS subscriptions(
    transaction_id TEXT PRIMARY KEY, product TEXT, started INTEGER,
    periods_reported INTEGER DEFAULT 0, ended INTEGER DEFAULT 0);
  CREATE TABLE IF NOT EXISTS identity(advertising_id TEXT);
  CREATE TABLE IF NOT EXISTS login(person TEXT, token TEXT);
  CREATE TABLE IF NOT EXISTS notifications(
    id INTEGER PRIMARY KEY, due INTEGER, small_icon TEXT, title TEXT, body TEXT, large_icon TEXT,
    sound INTEGER, sticky INTEGER);
  CREATE TABLE IF NOT EXISTS events(
    number INTEGER PRIMARY KEY, time INTEGER, service TEXT, name TEXT, parameters TEXT);
)";

constexpr char kSharedSchema[] = R"(
  CREATE TABLE IF NOT EXISTS devices(number INTEGER PRIMARY KEY);
  CREATE TABLE IF NOT EXISTS people(id INTEGER PRIMARY KEY, name TEXT UNIQUE COLLATE NOCASE);
  CREATE TABLE IF NOT EXISTS tokens(digest TEXT PRIMARY KEY, person INTEGER);
  CREATE TABLE IF NOT EXISTS requests(id INTEGER PRIMARY KEY AUTOINCREMENT);
  CREATE TABLE IF NOT EXISTS inbox(
    recipient INTEGER, sender INTEGER, message TEXT, request INTEGER,
    PRIMARY KEY(recipient, sender, message));
  CREATE TABLE IF NOT EXISTS accounts(
    id TEXT PRIMARY KEY, title TEXT, person INTEGER, display_name TEXT, UNIQUE(title, person));
  CREATE TABLE IF NOT EXISTS user_data(account TEXT, key TEXT, value TEXT, PRIMARY KEY(account, key));
  CREATE TABLE IF NOT EXISTS statistics(account TEXT, name TEXT, value INTEGER, PRIMARY KEY(account, name));
  CREATE TABLE IF NOT EXISTS balances(
    account TEXT, currency TEXT, amount INTEGER, PRIMARY KEY(account, currency));
)";

enum class Readers { kOwner, kAnybody };

/// Far above any value that the game writes to the shared file, where the longest is a name of 40 characters;
/// and a part of a list, 500 rows of two such values, is still read within a frame.
constexpr int kLongestSharedValue = 8 << 10;

engine::Database OpenOnce(const fs::path& file, const char* schema, Readers readers) {
  // A folder that cannot be made shows as a database that cannot be opened.
  std::error_code ignored;
  fs::create_directories(file.parent_path(), ignored);
  if (readers == Readers::kOwner && !fs::exists(file, ignored)) {
    std::ofstream(file, std::ios::app).close();
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, ignored);
  }
  engine::Database database(file);
  if (readers == Readers::kAnybody) database.LimitValues(kLongestSharedValue);
  bool is_new = database.Query("SELECT 1 FROM pragma_user_version WHERE user_version = 0").Next();
  if (is_new) {
    engine::Transaction creation(database);
    database.Execute(schema);
    database.Execute("PRAGMA user_version = 1");
    creation.Commit();
  }
  // Anybody may have written the shared file: what the game did not make there is damage.
  database.RequireSchema(schema);
  return database;
}

engine::Database Open(const fs::path& file, const char* schema, Readers readers) {
  try {
    return OpenOnce(file, schema, readers);
  } catch (const engine::DatabaseError& error) {
    if (!error.IsDamage()) throw;
    engine::LogError("{} is damaged and is set aside: {}", file.string(), error.what());
  }
  engine::Database::SetAside(file);
  return OpenOnce(file, schema, readers);
}

}  // namespace

Records::Records(fs::path data_folder, fs::path services_folder)
    : data_folder_(std::move(data_folder)), services_folder_(std::move(services_folder)) {}

engine::Database& Records::Own() {
  if (!own_) own_ = Open(data_folder_ / "device.db", kOwnSchema, Readers::kOwner);
  return *own_;
}

engine::Database& Records::Shared() {
  if (!shared_) shared_ = Open(services_folder_ / "services.db", kSharedSchema, Readers::kAnybody);
  return *shared_;
}

void Records::Close() {
  own_.reset();
  shared_.reset();
}

}  // namespace services::local
