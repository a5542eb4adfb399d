/*
 * Launches Preferences again and again on one folder and checks what each launch finds there. A
 * Preferences saves its pending changes when it is destroyed, so a temporary such as
 * Launch().SetInt(...) is a whole session in one statement. The save is kept in preferences.db and
 * preferences-copy.db, and between launches the tests damage, replace or rewrite either one.
 * FullDisk makes saving fail, after which changes must stay in memory until a later Commit gets
 * them onto the disk.
 */
#include "engine/storage/preferences.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <climits>

#include "engine/core/startup_error.h"
#include "engine/storage/database.h"
#include "engine/storage/file_io.h"
#include "engine/support/scratch_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public testing::Test {
 protected:
  // Only one may be alive at a time, since a second on the same folder throws StartupError. Hence
  // the inner blocks and temporaries that end one launch before the next.
  Preferences Launch() { return Preferences(folder_.Path()); }

  ScratchFolder folder_;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossLaunches) {
  // The length is given because the text has a zero byte inside, where a plain C string would end.
  const std::string odd_text("'; DROP TABLE preferences; \0 \xFF", 30);
  {
    Preferences prefs = Launch();
    prefs.SetInt("gone", 1);
    // Saved as an integer first, then set to a string, so the stored type must change along with
    // the value.
    prefs.SetInt("text", 1);
    prefs.Commit();
    prefs.DeleteKey("gone");
    prefs.SetString("text", "5");
    prefs.SetFloat("whole float", 5);
    prefs.SetString("empty", "");
    prefs.SetString(odd_text, odd_text);
    prefs.SetInt("rich", INT_MAX - 1);
    // Ten more would pass INT_MAX, so the sum stops there instead of overflowing.
    prefs.AddInt("rich", 10);
  }
  Preferences prefs = Launch();
  EXPECT_FALSE(prefs.HasKey("gone"));
  EXPECT_EQ(prefs.Get("text"), PreferenceValue("5"));
  // The string "5" is not converted; the wrong type gives the fallback.
  EXPECT_EQ(prefs.GetInt("text", -1), -1);
  EXPECT_EQ(prefs.Get("whole float"), PreferenceValue(5.f));
  // An empty string is a stored value, not a missing one, so the fallback is not used.
  EXPECT_EQ(prefs.GetString("empty", "fallback"), "");
  EXPECT_EQ(prefs.GetString(odd_text), odd_text);
  EXPECT_EQ(prefs.GetInt("rich"), INT_MAX);
}

TEST_F(PreferencesTest, StoredIntegersWiderThanAnIntStopAtItsEnds) {
  Launch().SetInt("levels", 1);
  const std::pair<std::int64_t, int> cases[] = {{(std::int64_t{1} << 32) + 5000, INT_MAX},
                                                {-(std::int64_t{1} << 32) - 5, INT_MIN},
                                                {INT64_MAX, INT_MAX}};
  for (const auto& [stored, read] : cases) {
    // Changes both files, so the wide number is read whichever of them the launch picks.
    for (const char* file : {"preferences.db", "preferences-copy.db"})
      Database(folder_ / file).Run("UPDATE preferences SET value = ? WHERE key = 'levels'", stored);
    EXPECT_EQ(Launch().GetInt("levels"), read) << stored;
  }
}

TEST_F(PreferencesTest, WhatWasDeletedDoesNotComeBackFromTheCopy) {
  Launch().SetInt("coins", 5);
  // The deletion must reach the copy as well, because the next launch has only the copy to go by.
  Launch().DeleteAll();
  folder_.Put("preferences.db", "not a database at all");
  EXPECT_FALSE(Launch().HasKey("coins"));
}

TEST_F(PreferencesTest, AKillDuringASaveLeavesOneWholeFrame) {
  constexpr int kKeys = 200;
  // The delay before the kill grows from 0 to 4070 microseconds, so that it falls at different
  // points of a save. The counts carry on from round to round, as the folder stays the same.
  for (int round = 0; round < 12; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      // The child loops until it is killed or leaves through _exit, so it never returns into the
      // test framework.
      for (Preferences prefs = Launch();;) {
        int frame = 0;
        for (int key = 0; key < kKeys; ++key) frame = prefs.AddInt(std::to_string(key), 1);
        // A frame is reported only after Commit has confirmed it, so every number in the pipe is
        // one that must survive.
        if (!prefs.Commit() || write(reports[1], &frame, sizeof frame) < 0) _exit(1);
      }
    }
    // With this end still open here, the loop below would never see the end of the pipe.
    close(reports[1]);
    const FileDescriptor saved_frames(reports[0]);
    int saved = 0;
    // Waits for the first confirmed save, so that the kill can't come before there is anything to
    // lose.
    ASSERT_GT(read(saved_frames.Get(), &saved, sizeof saved), 0);
    usleep(370 * round);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    // Empties the pipe; the last number read is the newest confirmed frame.
    while (read(saved_frames.Get(), &saved, sizeof saved) > 0) {
    }

    const Preferences prefs = Launch();
    // May be higher than the report, as the kill can fall between a commit and its report.
    ASSERT_GE(prefs.GetInt("0"), saved);
    // Each frame adds 1 to every key, so unequal counts would mean that part of a frame was saved.
    for (int key = 1; key < kKeys; ++key) ASSERT_EQ(prefs.GetInt(std::to_string(key)), prefs.GetInt("0"));
  }
}

TEST_F(PreferencesTest, DamageToEitherFileCostsNothing) {
  // Overwrites everything, cuts the file in half, spoils 100 bytes in the middle, or empties it.
  // The third needs at least 4096 bytes, or replace would throw.
  const std::function<std::string(std::string)> damages[] = {
      [](const std::string& bytes) { return std::string(bytes.size(), 'x'); },
      [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); },
      [](std::string bytes) { return bytes.replace(4096, 100, 100, '\xFF'); },
      [](const std::string&) { return std::string(); },
  };
  int coins = 0;
  for (const auto& damage : damages) {
    // A new number each round, so an older save can't pass for the latest.
    Launch().SetInt("coins", ++coins);
    // The second damage is survived only if the launch before it mended the first.
    for (const char* file : {"preferences.db", "preferences-copy.db"}) {
      folder_.Put(file, damage(ReadFile(folder_ / file, kAnyTestFile).value()));
      const Preferences prefs = Launch();
      EXPECT_EQ(prefs.GetInt("coins"), coins) << file;
      EXPECT_FALSE(prefs.WasSaveLost()) << file;
    }
  }
  EXPECT_TRUE(std::filesystem::exists(folder_ / "preferences.db.damaged"));
}

TEST_F(PreferencesTest, AFolderOrAPipeInPlaceOfEitherFileOrItsJournalIsDamageToo) {
  const std::function<void(const std::string&)> intruders[] = {
      [](const std::string& path) { std::filesystem::create_directory(path); },
      [](const std::string& path) { mkfifo(path.c_str(), 0600); },
  };
  int coins = 0;
  for (const auto& intrude : intruders) {
    for (const char* file :
         {"preferences.db-wal", "preferences.db", "preferences-copy.db-wal", "preferences-copy.db"}) {
      Launch().SetInt("coins", ++coins);
      std::filesystem::remove(folder_ / file);
      intrude(folder_ / file);
      EXPECT_EQ(Launch().GetInt("coins"), coins) << file;
      // The intruder must be gone, but a journal needn't have taken its place, since SQLite may
      // remove it on closing.
      EXPECT_TRUE(std::filesystem::is_regular_file(folder_ / file) ||
                  !std::filesystem::exists(folder_ / file))
          << file;
    }
  }
}

TEST_F(PreferencesTest, WithBothFilesRuinedTheGameStartsAfresh) {
  folder_.Put("preferences.db", "not a database at all");
  folder_.Put("preferences-copy.db", "nor is this one a database");
  {
    Preferences prefs = Launch();
    EXPECT_TRUE(prefs.WasSaveLost());
    prefs.AddInt("coins", 3);
  }
  const Preferences prefs = Launch();
  EXPECT_EQ(prefs.GetInt("coins"), 3);
  // The loss is reported by the launch that met it, not by the one after.
  EXPECT_FALSE(prefs.WasSaveLost());
}

TEST_F(PreferencesTest, OfTwoSavesTheOneWithATrustedSerialWinsAndTheCountCannotWrap) {
  // The serial is pasted in as SQL text, so that it can also be something other than a number.
  const auto store = [this](const char* file, int coins, const char* serial) {
    Database database(folder_ / file);
    database.Run("UPDATE preferences SET value = ? WHERE key = 'coins'", coins);
    database.Execute(fmt::format("UPDATE save SET serial = {}", serial).c_str());
  };
  Launch().SetInt("coins", 1);
  // A negative serial loses to 7, although it belongs to the main file.
  store("preferences.db", 10, "-1");
  store("preferences-copy.db", 20, "7");
  EXPECT_EQ(Launch().GetInt("coins"), 20);
  // A text serial does not put the copy's 0 ahead, so the main file's 30 is taken.
  store("preferences.db", 30, "'text'");
  store("preferences-copy.db", 40, "0");
  EXPECT_EQ(Launch().GetInt("coins"), 30);

  // One below the largest 64-bit integer, so the four saves that follow would take a plain counter
  // past its end. A wrapped, negative serial would make the newest save look like the oldest.
  store("preferences.db", 50, "9223372036854775806");
  store("preferences-copy.db", 50, "9223372036854775806");
  {
    Preferences prefs = Launch();
    for (int frame = 0; frame < 4; ++frame) {
      prefs.AddInt("coins", 1);
      prefs.Commit();
    }
  }
  const Preferences prefs = Launch();
  EXPECT_EQ(prefs.GetInt("coins"), 54);
  EXPECT_FALSE(prefs.WasSaveLost());
}

TEST_F(PreferencesTest, AFullDiskKeepsTheLastSaveAndConfirmsNothing) {
  Launch().SetInt("coins", 5);
  bool confirmed = false;
  int coins_at_launch = 0;
  {
    // Declared before prefs and so destroyed after it: the save on destruction meets the full disk
    // too, and 100 never reaches the file.
    const FullDisk full;
    Preferences prefs = Launch();
    coins_at_launch = prefs.GetInt("coins");
    prefs.SetInt("coins", 100);
    prefs.WhenOnDisk([&confirmed] { confirmed = true; });
    EXPECT_FALSE(prefs.Commit());
    // The failed save does not undo the change in memory.
    EXPECT_EQ(prefs.GetInt("coins"), 100);
  }
  EXPECT_EQ(coins_at_launch, 5);
  EXPECT_FALSE(confirmed);
  EXPECT_EQ(Launch().GetInt("coins"), 5);
}

TEST_F(PreferencesTest, ChangesAreSavedAndConfirmedOnceThereIsRoomAgain) {
  {
    Preferences prefs = Launch();
    int confirmations = 0;
    prefs.SetInt("coins", 100);
    prefs.WhenOnDisk([&confirmations] { ++confirmations; });
    {
      const FullDisk full;
      prefs.Commit();
    }
    EXPECT_EQ(confirmations, 0);
    // Saving needn't be tried again in every frame, but must succeed within these 120, and the
    // callback must not run a second time.
    for (int frame = 0; frame < 120; ++frame) prefs.Commit();
    EXPECT_EQ(confirmations, 1);
  }
  EXPECT_EQ(Launch().GetInt("coins"), 100);
}

TEST_F(PreferencesTest, AFrameThatChangesNothingWritesNothing) {
  Preferences prefs = Launch();
  prefs.SetInt("lives", 5);
  prefs.Commit();
  // With no room for a single byte, Commit can succeed only by finding nothing to write: the value
  // is the same and the deleted key was never there.
  const FullDisk full;
  prefs.SetInt("lives", 5);
  prefs.DeleteKey("absent");
  EXPECT_TRUE(prefs.Commit());
}

TEST_F(PreferencesTest, RefusesASecondLaunchAndAFolderThatCannotBeMade) {
  const Preferences first = Launch();
  EXPECT_THAT([this] { Launch(); }, ThrowsMessage<StartupError>(HasSubstr("already running")));
  // A plain file stands where the parent folder would have to be.
  EXPECT_THAT([this] { Preferences(folder_.Put("file", "") + "/below"); },
              ThrowsMessage<StartupError>(HasSubstr("Cannot write")));
  // Each name is within the usual limit of 255 bytes, so it is the whole path, over 500
  // characters, that is refused.
  const std::string deep = folder_ / (std::string(250, 'a') + "/" + std::string(250, 'b'));
  // The braces matter: with parentheses this statement would declare a new variable named deep.
  EXPECT_THAT([&deep] { Preferences{deep}; }, ThrowsMessage<StartupError>(HasSubstr("too long")));
}

}  // namespace
}  // namespace engine
