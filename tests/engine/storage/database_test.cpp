/*
 * Runs Database, Statement and Transaction on real SQLite files in scratch folders. The first
 * tests cover rollback, the narrowing of integers and writers that compete for one file. The next
 * ones put folders and links where the database or its journals belong: opening must throw a
 * DatabaseError that reports damage, SetAside must clear the place, and opening again must then
 * work. The last has a second connection add a view and a trigger, and sets queries going that
 * would never end.
 */
#include "engine/storage/database.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

#include "engine/support/scratch_folder.h"

namespace engine {
namespace {

constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS numbers (n INTEGER PRIMARY KEY)";

// count(*) gives one row even for an empty table, so -1 can't be mistaken for a real count.
int Count(Database& database) {
  Statement row = database.Query("SELECT count(*) FROM numbers");
  return row.Next() ? row.Int(0) : -1;
}

TEST(Database, ATransactionThatFailsLeavesNothing) {
  ScratchFolder folder;
  Database database(folder / "test.db");
  database.Execute(kSchema);
  // Both rounds insert 1, so the second breaks the primary key and throws before Commit. The
  // transaction is then destroyed while the exception passes, and that must undo the first insert.
  const auto insert_twice = [&] {
    Transaction transaction(database);
    for (int i = 0; i < 2; ++i) database.Run("INSERT INTO numbers VALUES (?)", 1);
    transaction.Commit();
  };
  EXPECT_THROW(insert_twice(), DatabaseError);
  EXPECT_EQ(Count(database), 0);
}

TEST(Database, IntegersWiderThanAnIntStopAtItsEnds) {
  ScratchFolder folder;
  Database database(folder / "test.db");
  // Cut to their low 32 bits, the first two would read as 5000 and -5, which look like honest
  // values; they must stop at the ends of int instead.
  const std::pair<std::int64_t, int> cases[] = {
      {(std::int64_t{1} << 32) + 5000, INT_MAX}, {-(std::int64_t{1} << 32) - 5, INT_MIN}, {-7, -7}};
  for (const auto& [stored, read] : cases) {
    Statement row = database.Query("SELECT ?", stored);
    ASSERT_TRUE(row.Next());
    EXPECT_EQ(row.Int(0), read) << stored;
  }
}

TEST(Database, WritersThatStartTogetherTakeTurns) {
  ScratchFolder folder;
  const auto write = [&folder] {
    Database database(folder / "shared.db");
    database.Execute(kSchema);
    for (int i = 0; i < 25; ++i) {
      Transaction transaction(database);
      // Inserts the current count, so the keys run 0, 1, 2 and on. Two writers that read the same
      // count would insert the same key and one would throw, so a transaction must shut out the
      // others before this read, not just at the insert.
      database.Run("INSERT INTO numbers VALUES (?)", Count(database));
      transaction.Commit();
    }
  };
  {
    // The threads are joined at the end of this block, so the count below sees all 3 * 25 = 75
    // rows.
    const std::jthread writers[] = {std::jthread(write), std::jthread(write), std::jthread(write)};
  }
  Database database(folder / "shared.db");
  EXPECT_EQ(Count(database), 75);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Database, AnythingButAFileInPlaceOfItOrOfAJournalIsDamageThatCanBeSetAside) {
  ScratchFolder folder;
  const std::string path = folder / "test.db";
  // The empty suffix stands for the database itself, the others for the files SQLite keeps beside
  // it.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::create_directory(path + suffix);
    try {
      Database opened(path);
      ADD_FAILURE() << suffix << " was opened";
    } catch (const DatabaseError& error) {
      EXPECT_TRUE(error.IsDamage()) << suffix;
    }
    Database::SetAside(path);
    Database(path).Execute(kSchema);
    // The intruder is moved rather than deleted, with the suffix after ".damaged", as in
    // "test.db.damaged-wal".
    EXPECT_TRUE(std::filesystem::is_directory(folder / "test.db.damaged" + suffix)) << suffix;
    // Lets the next round start without a main file.
    std::filesystem::remove(path);
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Each comes twice, so that the second must be set aside over what the first left.
TEST(Database, AFullFolderOrALinkThatLeadsNowhereInPlaceOfItIsDamageThatCanBeSetAsideAgain) {
  const struct {
    const char* name;
    void (*put)(const std::string& path);
  } intruders[] = {
      {"a folder with a file in it",
       [](const std::string& path) {
         // A folder that holds a file can't be replaced by a plain rename, which matters when the
         // second round finds the first one's folder already set aside.
         std::filesystem::create_directory(path);
         std::ofstream(path + "/left") << "behind";
       }},
      {"a link to itself", [](const std::string& path) { std::filesystem::create_symlink(path, path); }},
  };
  ScratchFolder folder;
  const std::string path = folder / "test.db";
  for (const auto& intruder : intruders) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
      for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(testing::Message() << intruder.name << " at " << suffix << ", time " << time);
        // Makes a proper database first, so that an intruding journal stands beside a sound main
        // file.
        Database(path).Execute(kSchema);
        std::filesystem::remove(path + suffix);
        intruder.put(path + suffix);
        try {
          Database opened(path);
          ADD_FAILURE() << "it was opened";
        } catch (const DatabaseError& error) {
          EXPECT_TRUE(error.IsDamage()) << error.what();
        }
        Database::SetAside(path);
        // Looks at the link itself; following one that points to itself would end in an error
        // instead of an answer.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + suffix)));
        Database(path).Execute(kSchema);
      }
    }
  }
}

TEST(Database, NoViewOrTriggerRunsAndNoStatementWorksForLong) {
  constexpr const char* kForever =
      "WITH RECURSIVE forever(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM forever) SELECT n FROM forever";
  ScratchFolder folder;
  // Opened before the other connection changes the schema, so the changes arrive under a
  // connection already in use.
  Database database(folder / "test.db");
  database.Execute(kSchema);
  {
    // Written by somebody else, with a connection of their own.
    sqlite3* other = nullptr;
    sqlite3_open((folder / "test.db").c_str(), &other);
    const std::string code = std::string("CREATE VIEW everything AS ") + kForever +
                             "; CREATE TRIGGER slow AFTER INSERT ON numbers BEGIN DELETE FROM numbers; END";
    EXPECT_EQ(sqlite3_exec(other, code.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
  }
  database.Run("INSERT INTO numbers VALUES (?)", 1);
  // Had the trigger run, the table would be empty again.
  EXPECT_EQ(Count(database), 1);
  EXPECT_THROW(database.Query("SELECT count(*) FROM everything").Next(), DatabaseError);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(database.Query(kForever).Run(), DatabaseError);
  // Unlike the query above, which yields row after row, this one never reaches its first row, so
  // the limit must also take hold inside a single step.
  EXPECT_THROW(database.Query("SELECT count(*) FROM (" + std::string(kForever) + ")").Next(), DatabaseError);
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::milliseconds(500));
  // The added view and trigger make the schema differ from kSchema, while the new file below has
  // nothing in it that could differ.
  EXPECT_THROW(database.RequireSchema(kSchema), DatabaseError);
  EXPECT_NO_THROW(Database(folder / "other.db").RequireSchema(kSchema, true));
}

}  // namespace
}  // namespace engine
