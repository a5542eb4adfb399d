#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

  /// The file's content is at fault, rather than the disk or another process.
  bool IsDamage() const;
  /// SQLite knows that the disk has no room left. It takes many a full disk for a plain failure to write.
  bool IsDiskFull() const;
  /// SQLite knows that the file may not be written.
  bool IsReadOnly() const;
  /// A value is longer than the database allows.
  bool IsTooBig() const;

 private:
  int code_;
};

/// One prepared statement and the row it stands on. Must not outlive its database.
///
///   for (auto row = db.Query("SELECT name FROM players WHERE level > ?", 3); row.Next();) Use(row.Text(0));
class Statement {
 public:
  enum class Type { kNull, kInteger, kReal, kText };

  /// Starts the statement afresh with these values for its `?` marks.
  template <class... Values>
  Statement& Bind(const Values&... values) {
    Reset();
    [[maybe_unused]] int index = 0;
    (BindAt(++index, values), ...);
    return *this;
  }

  /// Moves to the next row; false when there is none.
  bool Next();
  /// Runs to the end and returns the number of rows changed.
  int Run();

  // Columns count from 0.
  Type TypeOf(int column) const;
  bool IsNull(int column) const { return TypeOf(column) == Type::kNull; }
  /// Stops at the ends of `int`, where the stored value is wider.
  int Int(int column) const;
  std::int64_t Int64(int column) const;
  double Real(int column) const;
  std::string Text(int column) const;

 private:
  friend class Database;
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };

  /// `watch` is where the progress handler finds the count of the statement that steps.
  Statement(sqlite3_stmt* statement, long** watch) : statement_(statement), watch_(watch) {}
  void Reset();
  void BindAt(int index, std::integral auto value) { BindInteger(index, static_cast<std::int64_t>(value)); }
  void BindAt(int index, double value);
  void BindAt(int index, std::string_view value);
  void BindAt(int index, std::nullptr_t);
  void BindInteger(int index, std::int64_t value);
  void Check(int code) const;

  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
  long** watch_;
  /// Since the statement was last started.
  std::unique_ptr<long> work_ = std::make_unique<long>(0);
};

/// An SQLite file in WAL mode, which several processes may share: a writer waits some seconds for its turn.
/// Every failure throws `DatabaseError`. Values enter only as bound parameters.
///
/// The file is taken for what anybody may have written: its schema can neither run code nor change the file
/// behind SQLite's back, no view or trigger is used, and a step that works for longer than a frame could
/// last is stopped and fails.
class Database {
 public:
  /// An exclusive file needs no shared-memory file beside it, so it can still be read on a full disk.
  enum class Sharing { kShared, kExclusive };

  /// Opens or creates the file. Its folder must exist. Anything but a plain file in the place of the file or
  /// of its journals is damage.
  explicit Database(const std::string& path, Sharing sharing = Sharing::kShared);

  /// The longest path of a file that SQLite can open, in bytes; its journals' paths are longer still.
  static std::size_t LongestPath();

  /// Moves a damaged file and its journals out of the way, to the same names with ".damaged" inserted,
  /// so that the file can be made afresh.
  static void SetAside(const std::string& path);

  /// Runs statements that take no values, such as a schema.
  void Execute(const char* script);
  /// Throws damage unless the file holds exactly the tables and indexes that `schema` makes in an empty
  /// database, or, with `or_nothing`, nothing at all; and from then on, whenever somebody has changed the
  /// schema, before a statement is prepared.
  void RequireSchema(const char* schema, bool or_nothing = false);
  Statement Prepare(std::string_view sql);

  template <class... Values>
  Statement Query(std::string_view sql, const Values&... values) {
    Statement statement = Prepare(sql);
    statement.Bind(values...);
    return statement;
  }

  /// Returns the number of rows changed.
  template <class... Values>
  int Run(std::string_view sql, const Values&... values) {
    return Query(sql, values...).Run();
  }

  std::int64_t LastInsertId() const;
  /// Refuses, as too big, any text or blob longer than `bytes` that a statement would read or make, so that
  /// no value that somebody else wrote can hold a frame while it is read.
  void LimitValues(int bytes);
  /// Whether each commit waits for the disk. Without it a commit survives a kill, but maybe no power cut.
  void SetSyncedCommits(bool synced);

 private:
  friend class Transaction;
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  void EnterWalMode();
  void Guard();
  std::int64_t SchemaVersion() const;
  void CheckSchema();
  Statement PrepareUnchecked(std::string_view sql);

  std::unique_ptr<sqlite3, Closer> connection_;
  /// Its address is kept by the handlers and the statements.
  std::unique_ptr<long*> watch_ = std::make_unique<long*>(nullptr);
  /// What `RequireSchema` asked for, and the version of the schema last found to be it.
  const char* required_ = nullptr;
  bool or_nothing_ = false;
  std::int64_t checked_version_ = -1;
};

/// Takes the write lock at once, and undoes everything unless `Commit` is reached. Does not nest.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();

 private:
  Database& database_;
  bool committed_ = false;
};

}  // namespace engine
