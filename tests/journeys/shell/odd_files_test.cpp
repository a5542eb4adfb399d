/*
 * Puts strange things where the game keeps its files and checks that a launch still gets through
 * with the right data. The first tests place a pipe, a folder or a huge file over stage and level
 * files, and expect the shipped ones. The others let one Player write a save in a scratch folder,
 * damage it on disk once that Player is gone, and start a new Player on the same folder. Either
 * the first save file or its copy must then bring the progress back.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "drive/level.h"
#include "engine/storage/app_files.h"
#include "engine/storage/database.h"
#include "game/level/mainscript.h"
#include "game/progress/level_unlock_manager.h"
#include "support/player.h"

namespace glimtor {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;

/// What may stand where the game reads a file of its own. None of it may hold the game up or end it.
const struct Intruder {
  const char* name;
  void (*put)(const std::string& path);
} kIntruders[] = {
    {"a named pipe", [](const std::string& path) { mkfifo(path.c_str(), 0600); }},
    {"a folder", [](const std::string& path) { fs::create_directory(path); }},
    {"a sparse file of 8 GiB",
     [](const std::string& path) {
       // resize_file needs a file that exists, so an empty one is made first. The size is 8 * 2^30
       // bytes, shifted in a wide type because an int would overflow.
       std::ofstream(path).close();
       fs::resize_file(path, std::uintmax_t{8} << 30);
     }},
};

void Intrude(const Intruder& intruder, const std::string& path) {
  // Clears whatever stands there, then makes the parent folder, which neither mkfifo nor
  // create_directory would do.
  fs::remove_all(path);
  fs::create_directories(fs::path(path).parent_path());
  intruder.put(path);
}

TEST(OddFiles, StageFilesThatAreNoPlainFilesOrHugeArePassedOverForTheShippedStages) {
  for (const Intruder& intruder : kIntruders) {
    SCOPED_TRACE(intruder.name);
    Player player;
    player.HasWonLevels(1290);
    player.Start("map");
    player.Frame();
    for (const char* file : {"levelUnlockDate.txt", "levelUnlockUserData.txt"})
      Intrude(intruder, player.DataFolder() + "/LevelUnlock/" + file);
    Prefs().SetInt(key::kSession, 0);  // So that no offer comes between.
    player.Relaunch("map");
    player.Wait(1.2);
    EXPECT_EQ(LevelUnlockManager::instance->GetTotalLevel(), 1297);
    // The log shows that the intruder was met and passed over. A missing log reads as empty text
    // and fails the check.
    EXPECT_THAT(Files().Read("glimtor.log", kAnyTestFile).value_or(""), HasSubstr("is left unread"));
  }
}

TEST(OddFiles, ALevelInTheOverlayThatIsNoPlainFileOrHugeGivesWayToTheShippedOne) {
  for (const Intruder& intruder : kIntruders) {
    SCOPED_TRACE(intruder.name);
    Player player;
    // With 59 levels won the game scene opens level 60, the one whose overlay file is replaced.
    player.HasWonLevels(59);
    Intrude(intruder, player.OverlayFolder() + "/Levels/60.txt");
    player.Start(scene::kGame);
    player.Ready();
    EXPECT_EQ(mainscript::Instance->currentLevel, 60);
    EXPECT_TRUE(IsLevelReady());
  }
}

/// Leaves in DATA a save, and its copy, of a player who has won forty levels.
void SaveFortyWonLevels(const std::string& data) {
  // The Player ends with this function, so callers change the files while no game is using them.
  Player before({.data = data});
  before.HasWonLevels(40);
  before.Start("map");
  before.Frame();
}

TEST(OddFiles, AFolderInPlaceOfTheSavesJournalIsSetAsideAndTheCopyIsUsed) {
  const ScratchFolder phone;
  // Declared before any Player, so the folder outlives them all.
  const std::string data = phone / "data";
  SaveFortyWonLevels(data);
  fs::remove(data + "/preferences.db-wal");
  fs::create_directory(data + "/preferences.db-wal");
  Player after({.data = data});
  after.Start("map");
  EXPECT_EQ(HighestLevelWon(), 40);
  // The journal keeps its suffix and is set aside under the damaged save's name.
  EXPECT_TRUE(fs::is_directory(data + "/preferences.db.damaged-wal"));
}

TEST(OddFiles, ALinkThatLeadsRoundInPlaceOfTheSaveIsSetAsideAndTheCopyIsUsed) {
  const ScratchFolder phone;
  const std::string data = phone / "data";
  SaveFortyWonLevels(data);
  for (const char* file : {"/preferences.db", "/preferences.db-wal"}) fs::remove(data + file);
  // The relative target is looked up in the link's own folder, so the link points to itself and
  // can never be opened.
  fs::create_symlink("preferences.db", data + "/preferences.db");
  Player after({.data = data});
  after.Start("map");
  after.Frame();
  EXPECT_EQ(HighestLevelWon(), 40);
  // is_symlink looks at the link itself, while is_regular_file follows links, so the next check
  // proves that a real file has taken the old place.
  EXPECT_TRUE(fs::is_symlink(data + "/preferences.db.damaged"));
  EXPECT_TRUE(fs::is_regular_file(data + "/preferences.db"));
}

TEST(OddFiles, ASaveWhoseSerialCannotBeTrustedIsReadAndNoNewGameBegins) {
  // Zero, a negative number, text, a blob, one below the largest 64-bit integer, and a fraction.
  const std::string_view serials[] = {"0", "-1", "'text'", "x'ff'", "9223372036854775806", "2.5"};
  for (const std::string_view serial : serials) {
    SCOPED_TRACE(serial);
    const ScratchFolder phone;
    const std::string data = phone / "data";
    {
      Player before({.data = data});
      before.HasWonLevels(40);
      Prefs().SetInt(key::kGems, 777);
      before.Start("map");
      before.Frame();
    }
    // Both files get the odd serial, so neither can stand in for the other with a good one.
    for (const char* file : {"/preferences.db", "/preferences-copy.db"}) {
      Database(data + file).Execute(fmt::format("UPDATE save SET serial = {}", serial).c_str());
    }
    // The second launch reads what the first one wrote after meeting the odd serial.
    for (int launch = 0; launch < 2; ++launch) {
      Player after({.data = data});
      after.Start("map");
      after.Wait(1);
      EXPECT_EQ(HighestLevelWon(), 40);
      EXPECT_EQ(after.Coins(), 777);
      EXPECT_FALSE(Prefs().WasSaveLost());
    }
  }
}

// Two files that claim the same save but differ: the copy is made to hold the save that was read, and is the
// one that counts once the first file is lost.
TEST(OddFiles, OfTwoSavesOfTheSameAgeThatDifferTheCopyTakesTheOneThatWasRead) {
  const ScratchFolder phone;
  const std::string data = phone / "data";
  {
    Player before({.data = data});
    before.HasWonLevels(40);
    before.Start("map");
    before.Frame();
  }
  // Only the coins change, so the two files still claim the same age.
  for (const auto& [file, coins] : {std::pair{"/preferences.db", 100}, {"/preferences-copy.db", 900}}) {
    Database(data + file).Run("UPDATE preferences SET value = ? WHERE key = 'Gems'", coins);
  }
  // The order matters: the first launch has to bring the copy from 900 to 100. Then the first file
  // is removed, and the 100 can only come from the copy.
  for (const bool firstLost : {false, true}) {
    if (firstLost) fs::remove(data + "/preferences.db");
    Player after({.data = data});
    after.Start("map");
    after.Wait(1);
    EXPECT_EQ(after.Coins(), 100) << firstLost;
  }
}

}  // namespace
}  // namespace glimtor
