/*
 * Plays the game against a services.db into which others have written odd names, ids at the ends
 * of the range, views, triggers, huge values or a crowd. A test usually lets players join first,
 * writes its rows straight into the file, and then brings a player back who has to read them. What
 * counts is what that player sees, what the file holds afterwards, and in some tests the longest
 * frame. One test does the same to the saved game in preferences.db.
 */
#include <chrono>
#include <filesystem>

#include "drive/crowd.h"
#include "drive/screen.h"
#include "engine/engine.h"
#include "engine/storage/database.h"
#include "engine/storage/settings.h"
#include "game/common/saved_game.h"
#include "game/online/fb_login_deneme.h"
#include "game/online/leadboard.h"
#include "game/online/life_request.h"
#include "game/progress/levels_map.h"
#include "journeys/online/online_journey.h"

namespace glimtor {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// A query that never ends.
constexpr char kForever[] =
    "WITH RECURSIVE forever(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM forever) SELECT n FROM forever";

/// What somebody else who can write to the services folder may leave in it.
struct SharedFile : OnlineJourney {
  // Opens a new connection at each call, on the folder that the fixture's phones have in common,
  // so the name given to Phone does not matter here.
  engine::Database Shared() const { return engine::Database(Phone("").services + "/services.db"); }

  /// A friend with an account of the game, as though made by another game. A driver must be alive.
  void AddFriend(std::int64_t id, const std::string& name) const {
    // The account's id is the person's number written as text: AddFriend(777, "Big") makes the
    // person 777 and the account "777".
    engine::Database shared = Shared();
    shared.Run("INSERT INTO people(id, name) VALUES(?, ?)", id, name);
    // The title comes from engine::Config(), which is why a driver must be alive.
    shared.Run("INSERT INTO accounts(id, title, person, display_name) VALUES(?, ?, ?, ?)", std::to_string(id),
               engine::Config().GetString("backend.title_id"), id, name);
  }

  /// With one life left, asks every friend for one, and confirms it.
  static void AskEverybodyForALife(Player& player) {
    // The lives are lowered before their dialog opens. AskableNames then leaves the list of
    // friends on the screen, which the presses after it need.
    Prefs().SetInt(key::kLifes, 1);
    AskableNames(player);
    player.Press("AskForLives/Image/All");
    player.Press("AskForLives/Image/Send");
    player.Press("System/Request/Confirm");
    // Waiting for this box lets a caller count the rows of the inbox straight away.
    player.Until("NoMessagesBox");
  }

  /// Keeps the longest frame of the player's in `slowest`, which must outlive the player.
  static void TimeFrames(Player& player, double& slowest) {
    // The runner takes over the stepping of the engine, so it must call Frame itself. It measures
    // real milliseconds around each frame, whatever game time the frame stands for.
    player.SetFrameRunner([&slowest](Engine& engine) {
      const auto start = std::chrono::steady_clock::now();
      engine.Frame(kFrameSeconds);
      slowest = std::max(
          slowest,
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    });
  }

  // Opens the dialog and reads the names from its rows as they are shown, after cleaning. The
  // dialog stays open for the caller.
  static std::vector<std::string> AskableNames(Player& player) {
    player.Press("Canvas/Lifes/AddLife");
    player.Press("AskFriends");
    player.Until("FriendElement(Clone)");
    std::vector<std::string> names;
    for (const Node& row : ShownMatches("FriendElement(Clone)/Text0")) names.push_back(TextOf(row));
    return names;
  }
};

// Each pair holds a name as stored and as it must be shown; an empty second half means that the
// friend is not listed at all.
TEST_F(SharedFile, NamesWrittenByOthersAreCleanedAsTypedOnesAre) {
  Join("Ada", 12);
  Join("Bo", 12);
  Player bo(Phone("Bo"));
  // The length 8 keeps the zero byte in the string, at which a plain literal would end. The
  // literals in two pieces end a hex escape before the next letters: the d and e of "desrever"
  // would otherwise be read as hex digits.
  const std::pair<std::string, std::string> kNames[] = {
      {"Line\nbreak", "Linebreak"},
      {std::string("Nul\0byte", 8), "Nulbyte"},
      {"\x1b[31mRed\x1b[0m", "[31mRed[0m"},
      {"\xC2\x85"
       "Next\xE2\x80\xA8line",
       "Nextline"},
      // As long as a value of the file may be.
      {std::string(8'000, 'x'), std::string(40, 'x')},
      {"  Blanks  ", "Blanks"},
      {"\xE2\x80\xAE"
       "desrever",
       ""},
      {"\t\r\n", ""},
      {"\xFF\xFEnot text", ""},
  };
  std::int64_t id = 500'000'000;
  // Ada joined in the usual way and is listed beside the stored people; Bo is not in his own list.
  std::vector<std::string> shown{"Ada"};
  for (const auto& [stored, cleaned] : kNames) {
    AddFriend(++id, stored);
    // Three of the names have nothing left after cleaning, so six are expected beside Ada.
    if (!cleaned.empty()) shown.push_back(cleaned);
  }
  ComeBack(bo);
  Prefs().SetInt(key::kLifes, 1);
  EXPECT_THAT(AskableNames(bo), UnorderedElementsAreArray(shown));
  bo.Press("AskForLives/Image/All");
  bo.Press("AskForLives/Image/Send");
  const std::string sheet = bo.Reads("System/Request/Names");
  // The seven names shown come to 83 characters, so the limit leaves ample room for the sheet's
  // own words but none for the 8'000 letters of one stored name.
  EXPECT_LT(sheet.size(), 1000u);
  for (const std::string& unwanted : {std::string("\n"), std::string(1, '\0'), std::string("\x1b")})
    EXPECT_THAT(sheet, Not(HasSubstr(unwanted)));
}

TEST_F(SharedFile, StoredIdsAtTheTopOfTheRangeStopNeitherTheNextPlayerNorTheNextRequest) {
  // One more than this does not fit into 64 bits, so a new id cannot be made by adding one to the
  // highest that is stored.
  constexpr std::int64_t kTop = std::numeric_limits<std::int64_t>::max();
  Join("Ada", 12);
  {
    // Bo's game runs here just so that AddFriend can read the configuration. He connects for the
    // first time in the loop below.
    Player bo(Phone("Bo"));
    AddFriend(kTop, "Top");
    Shared().Run("INSERT INTO requests(id) VALUES(?)", kTop);
  }
  for (const char* name : {"Bo", "Cy"}) {
    Player player(Phone(name));
    player.HasWonLevels(12);
    ConnectOnMap(player, name);
    ArriveOnMap(player);
    EXPECT_TRUE(services::Social().IsLoggedIn()) << name;
    EXPECT_FALSE(player.Sees("FacebookLogin")) << name;
  }
  std::set<std::int64_t> ids;
  engine::Database shared = Shared();
  for (auto row = shared.Query("SELECT id FROM people"); row.Next();) ids.insert(row.Int64(0));
  // Ada, Top, Bo and Cy. The set would be smaller if two of them had been given the same id.
  EXPECT_EQ(ids.size(), 4u);

  Player cy(Phone("Cy"));
  ComeBack(cy);
  AskEverybodyForALife(cy);
  // One message each for Ada, Top and Bo. Leaving out kTop shows that the new request has an id of
  // its own.
  auto asked = shared.Query("SELECT count(*) FROM inbox WHERE request != ?", kTop);
  ASSERT_TRUE(asked.Next());
  EXPECT_EQ(asked.Int(0), 3);
}

TEST_F(SharedFile, ViewsAndTriggersThatTheGameDidNotMakeAreDamageSetAside) {
  // The first puts an endless view in the place of the people, the second makes each new token
  // start an endless query, and the third merely adds a table that is foreign to the game.
  const std::string kHarm[] = {
      fmt::format("ALTER TABLE people RENAME TO kept; CREATE VIEW people(id, name) AS "
                  "SELECT n, 'Someone' || n FROM ({})",
                  kForever),
      fmt::format("CREATE TRIGGER slow AFTER INSERT ON tokens BEGIN SELECT count(*) FROM ({}); END",
                  kForever),
      "CREATE TABLE extra(x)",
  };
  for (const std::string& harm : kHarm) {
    SCOPED_TRACE(harm);
    // The index of the harm, from 0 to 2. Each round has its own names, such as Ada0 and Bo0,
    // since the accounts of the round before are gone with its file.
    const std::string round = std::to_string(&harm - kHarm);
    Join("Ada" + round, 12);
    Join("Bo" + round, 12);
    Shared().Execute(harm.c_str());
    {
      Player bo(Phone("Bo" + round));
      ComeBack(bo);
      EXPECT_TRUE(fs::exists(Phone("").services + "/services.db.damaged"));
    }
    // The accounts went with the damage, and newcomers are let in.
    Player cy(Phone("Cy" + round));
    cy.HasWonLevels(3);
    ConnectOnMap(cy, "Cy" + round);
    ArriveOnMap(cy);
    EXPECT_FALSE(cy.Sees("FacebookLogin"));
    EXPECT_TRUE(services::Social().IsLoggedIn());
    // Opened again after the damage was set aside, so this reads the file that took its place.
    engine::Database shared = Shared();
    auto kinds = shared.Query("SELECT count(*) FROM sqlite_schema WHERE type IN ('view', 'trigger')");
    ASSERT_TRUE(kinds.Next());
    EXPECT_EQ(kinds.Int(0), 0);
  }
}

TEST_F(SharedFile, TriggerInTheSavedGameIsDamageAndTheCopyTakesOver) {
  const std::string data = Phone("Ada").data;
  {
    // The game is closed at the end of the block, before the trigger is written into its save.
    Player ada(Phone("Ada"));
    ada.HasWonLevels(12);
    ada.Start("map");
    ArriveOnMap(ada);
  }
  // The trigger runs ahead of each update of the save, so a game that kept this file would hang at
  // its first write. The connection lasts for this statement alone.
  engine::Database(data + "/preferences.db")
      .Execute(fmt::format("CREATE TRIGGER slow BEFORE UPDATE ON save BEGIN SELECT count(*) FROM ({}); END",
                           kForever)
                   .c_str());
  Player ada(Phone("Ada"));
  ada.Start("map");
  ArriveOnMap(ada);
  // A new value, written after the change of files and given a second to be stored. The level
  // below must come from the copy, and the 77 after the relaunch shows that the replacement takes
  // writes too.
  Prefs().SetInt(key::kGems, 77);
  ada.Wait(1);
  EXPECT_EQ(HighestLevelWon(), 12);
  EXPECT_TRUE(fs::exists(data + "/preferences.db.damaged"));
  ada.Relaunch("map");
  EXPECT_EQ(ada.Coins(), 77);
}

TEST_F(SharedFile, HugeTextsWrittenByOthersHoldNoFrame) {
  // A frame once waited for all of each text to be read, however long.
  constexpr double kSlowestMs = 250;
  // In bytes, and used twice: for the name of a friend and for a message to Bo.
  constexpr int kHuge = 200'000'000;
  Join("Ada", 12);
  Join("Bo", 12);
  {
    Player bo(Phone("Bo"));
    AddFriend(777, "Big");
    engine::Database shared = Shared();
    // The name still begins with "Big", followed by 200 million zero bytes.
    shared.Run("UPDATE people SET name = name || zeroblob(?) WHERE id = 777", kHuge);
    shared.Run(
        "INSERT INTO inbox(recipient, sender, message, request) SELECT id, 777, 'Hi' || zeroblob(?), 1 "
        "FROM people WHERE name = 'Bo'",
        kHuge);
    // After the huge texts, in the order in which the friends and the messages are read.
    shared.Run(
        "INSERT INTO inbox(recipient, sender, message, request) SELECT bo.id, ada.id, ?, 2 "
        "FROM people bo, people ada WHERE bo.name = 'Bo' AND ada.name = 'Ada'",
        std::string(MessageTypes::REQUEST_LIFE_MESSAGE));
  }
  // Declared before the player, so that it is destroyed after him: the frame runner writes to it
  // in each frame.
  double slowest = 0;
  Player bo(Phone("Bo"));
  // Timed from before the return, so the frames that first load friends and messages count as
  // well.
  TimeFrames(bo, slowest);
  ComeBack(bo);
  bo.Press("FacebookMessages");
  bo.Wait(2);
  EXPECT_LT(slowest, kSlowestMs);
  // Their rows are passed over, and the rest of the file still serves: Ada is a friend, who asks for a life.
  EXPECT_EQ(bo.Reads("FacebookMessages/Badge/Text"), "1");
}

// The recipient is 8193 letters long: the shift binds tighter than the |, which then adds the 1 to
// 8192.
TEST_F(SharedFile, AHugeRecipientOfSomebodyElsesMessageLeavesTheMessagesComing) {
  Join("Ada", 12);
  Join("Bo", 12);
  {
    Player bo(Phone("Bo"));
    engine::Database shared = Shared();
    // A row for nobody that the game knows, found while the inbox is searched for Bo's.
    shared.Run("INSERT INTO inbox(recipient, sender, message, request) VALUES(?, 777, 'Hi', 1)",
               std::string(8 << 10 | 1, 'x'));
    // A proper request from Ada, written after the oversized row, so the search must get past that
    // row to find it.
    shared.Run(
        "INSERT INTO inbox(recipient, sender, message, request) SELECT bo.id, ada.id, ?, 2 "
        "FROM people bo, people ada WHERE bo.name = 'Bo' AND ada.name = 'Ada'",
        std::string(MessageTypes::REQUEST_LIFE_MESSAGE));
  }
  Player bo(Phone("Bo"));
  ComeBack(bo);
  bo.Wait(2);
  EXPECT_EQ(bo.Reads("FacebookMessages/Badge/Text"), "1");
}

TEST_F(SharedFile, AMessageWithAValueTooBigToReadLeavesTheOthersToBeAnswered) {
  const std::string big(8 << 10 | 1, 'x');
  for (const char* column : {"sender", "message", "request"}) {
    SCOPED_TRACE(column);
    // Each round has a folder of its own, so no account or message is left over from the column
    // before.
    ScratchFolder folder;
    const DriverOptions ada_phone{.data = folder.Path() + "/ada", .services = folder.Path() + "/services"};
    // The two phones keep separate saves but share the services folder, through which Ada and Bo
    // become friends.
    const DriverOptions bo_phone{.data = folder.Path() + "/bo", .services = ada_phone.services};
    for (const auto& [phone, name] : {std::pair{ada_phone, "Ada"}, {bo_phone, "Bo"}}) {
      Player player(phone);
      player.HasWonLevels(12);
      ConnectOnMap(player, name);
    }
    Player bo(bo_phone);
    {
      engine::Database shared(bo_phone.services + "/services.db");
      // The single question mark stands in the column under test and takes the long value. For
      // "message" the row is Bo's id, 777, the 8193 letters and 1.
      const std::string values = fmt::format("VALUES((SELECT id FROM people WHERE name = 'Bo'), {})",
                                             std::string(column) == "sender"    ? "?, 'Hi', 1"
                                             : std::string(column) == "message" ? "777, ?, 1"
                                                                                : "777, 'Hi', ?");
      shared.Run(fmt::format("INSERT INTO inbox(recipient, sender, message, request) {}", values), big);
      shared.Run(
          "INSERT INTO inbox(recipient, sender, message, request) SELECT bo.id, ada.id, ?, 2 "
          "FROM people bo, people ada WHERE bo.name = 'Bo' AND ada.name = 'Ada'",
          std::string(MessageTypes::REQUEST_LIFE_MESSAGE));
    }
    ComeBack(bo);
    for (const char* button :
         {"FacebookMessages", "RequestTab", "Request/All", "Request/Answer", "System/Request/Confirm"})
      bo.Press(button);
    bo.Until("NoMessagesBox");
    bo.Wait(1);
    engine::Database shared(bo_phone.services + "/services.db");
    // Ada's request must be gone once it is answered, although the row beside it could not be
    // read.
    EXPECT_FALSE(shared
                     .Query("SELECT 1 FROM inbox WHERE request = 2 AND message = ?",
                            std::string(MessageTypes::REQUEST_LIFE_MESSAGE))
                     .Next());
  }
}

TEST_F(SharedFile, ACrowdInTheFolderHoldsNoFrameOfTheAskForLivesDialog) {
  // Far above the aim of 50 ms; each person once cost the dialog a fraction of a millisecond.
  constexpr double kSlowestMs = 250;
  Join("Ada", 12);
  Join("Bo", 12);
  {
    Player bo(Phone("Bo"));
    // Added while a game runs, as the other rows are, and before Ada's game starts.
    AddPeople(Phone("").services, 10'000);
  }
  double slowest = 0;
  Player ada(Phone("Ada"));
  ComeBack(ada);
  Prefs().SetInt(key::kLifes, 1);
  // Timing starts after the return to the map, so that only the frames of the dialog are measured.
  TimeFrames(ada, slowest);
  AskableNames(ada);
  ada.Wait(1);
  EXPECT_LT(slowest, kSlowestMs) << "opening the dialog";
  // Starts afresh, so that a slow opening is not blamed on the asking as well.
  slowest = 0;
  ada.Press("AskForLives/Image/All");
  ada.Press("AskForLives/Image/Send");
  ada.Press("System/Request/Confirm");
  ada.Until("NoMessagesBox");
  EXPECT_LT(slowest, kSlowestMs) << "asking everybody";
}

TEST_F(SharedFile, AccountsWhosePersonIsNoNumberStillLetTheLeaderboardCome) {
  ScoreLevel13({{"Ada", 300}, {"Di", 450}});
  {
    // Di's phone is named after her score in ScoreLevel13, not after her.
    Player di(Phone("450"));
    engine::Database shared = Shared();
    // All 1'200 inserts go into one transaction, which counts only once it is committed below.
    engine::Transaction write(shared);
    // More than a part of the list, each read as the person 0, which comes before all of them.
    for (int i = 0; i < 600; ++i) {
      const std::string id = fmt::format("ODD{}", i);
      shared.Run("INSERT INTO accounts(id, title, person, display_name) VALUES(?, ?, ?, ?)", id,
                 engine::Config().GetString("backend.title_id"), fmt::format("p{:03}", i), "Odd");
      shared.Run("INSERT INTO statistics(account, name, value) VALUES(?, 'Level_13', 1)", id);
    }
    write.Commit();
  }
  Player di(Phone("450"));
  ComeBack(di);
  LevelsMap::OnLevelSelected(13);
  const auto leaderboard = InCanvas("MenuPlay/Leadboard")->Get<LeadboardManager>();
  di.Await("the leaderboard", [&] { return !leaderboard->playerIconsList.empty(); }, 20);
  // Ada and Di: an account whose person is no number is nobody's.
  EXPECT_THAT(leaderboard->playerIconsList, SizeIs(2));
}

TEST_F(SharedFile, AValueTooBigToReadInAnAccountLeavesTheOthersRankedAndFriends) {
  ScoreLevel13({{"Ada", 300}, {"Di", 450}});
  const std::string big(8 << 10 | 1, 'x');
  // Stands for the configured title, which is put in its place in the loop, where a player is
  // alive.
  const std::string title = "the game's";
  // Each an account of a person read before Ada and Di, with one value a byte too long.
  const std::vector<std::pair<std::string, std::vector<std::string>>> rows = {
      {"id", {big, title, "1", "Big", "Level_13", "1"}},
      {"title", {"B1", big, "1", "Big", "Level_13", "1"}},
      {"person", {"B2", title, big, "Big", "Level_13", "1"}},
      {"display_name", {"B3", title, "1", big, "Level_13", "1"}},
      {"statistic", {"B4", title, "1", "Big", big, "1"}},
      {"value", {"B5", title, "1", "Big", "Level_13", big}},
  };
  for (const auto& [column, values] : rows) {
    SCOPED_TRACE(column);
    Player di(Phone("450"));
    {
      const std::string game = engine::Config().GetString("backend.title_id");
      engine::Database shared = Shared();
      // Clears the row of the round before: only Ada with 300 and Di with 450 reach this score.
      // The oversized score comes last in the list, so no later round has to remove it.
      shared.Run("DELETE FROM accounts WHERE id NOT IN (SELECT account FROM statistics WHERE value >= 300)");
      // Must follow the deletion above, since it drops the scores whose account has just gone.
      shared.Run("DELETE FROM statistics WHERE account NOT IN (SELECT id FROM accounts)");
      // A person of "1" becomes one less than the smallest person there is, so that the row is
      // read first: with 40 and 41 in the file it is 39. Any other text is stored as it is. That
      // value is therefore bound twice, once for the comparison and once for ELSE.
      shared.Run(
          "INSERT INTO accounts(id, title, person, display_name) VALUES(?, ?, "
          "CASE WHEN ? = '1' THEN (SELECT min(person) FROM accounts) - 1 ELSE ? END, ?)",
          values[0], values[1] == title ? game : values[1], values[2], values[2], values[3]);
      shared.Run("INSERT INTO statistics(account, name, value) VALUES(?, ?, ?)", values[0], values[4],
                 values[5]);
    }
    ComeBack(di);
    LevelsMap::OnLevelSelected(13);
    const auto leaderboard = InCanvas("MenuPlay/Leadboard")->Get<LeadboardManager>();
    // A timeout is recorded here, so the checks below and the remaining columns still run.
    try {
      di.Await("the leaderboard", [&] { return !leaderboard->playerIconsList.empty(); }, 20);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    EXPECT_THAT(leaderboard->playerIconsList, SizeIs(2));
    // And Ada is one of Di's friends.
    try {
      di.Await("the friends", [] { return !FBLoginDeneme::Friends->empty(); }, 20);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    engine::Database shared = Shared();
    auto ada = shared.Query("SELECT id FROM people WHERE name = 'Ada'");
    ASSERT_TRUE(ada.Next());
    // Contains leaves room for further friends, as the owner of the odd account may be among them.
    EXPECT_THAT(*FBLoginDeneme::Friends,
                Contains(Pointee(Field(&FriendData::FacebookID, std::to_string(ada.Int64(0))))));
  }
}

TEST_F(SharedFile, StoredRequestsAtBothEndsOfTheRangeDoNotStopTheNext) {
  Join("Ada", 12);
  Join("Bo", 12);
  {
    Player bo(Phone("Bo"));
    // Adding one to the highest id would overflow, and the lowest is a negative number that must
    // do no harm either.
    for (const std::int64_t id :
         {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()})
      Shared().Run("INSERT INTO requests(id) VALUES(?)", id);
  }
  Player bo(Phone("Bo"));
  ComeBack(bo);
  AskEverybodyForALife(bo);
  engine::Database shared = Shared();
  auto asked = shared.Query("SELECT count(*) FROM inbox");
  ASSERT_TRUE(asked.Next());
  // Ada is the only friend Bo has, so one message is expected.
  EXPECT_EQ(asked.Int(0), 1);
}

TEST_F(SharedFile, SchemaChangedWhileAGameRunsHoldsNoFrame) {
  constexpr double kSlowestMs = 250;
  Join("Ada", 12);
  Join("Bo", 12);
  double slowest = 0;
  Player bo(Phone("Bo"));
  ComeBack(bo);
  Prefs().SetInt(key::kLifes, 1);
  // The dialog is opened before the schema changes, so that the game has already read its friends
  // from the file as it was.
  AskableNames(bo);
  // After the game has looked at the file: each message now makes a value of half a gigabyte.
  Shared().Execute("CREATE INDEX heavy ON inbox(zeroblob(500000000))");
  // Set after the index is made, so the measure covers the request and not the loading before it.
  TimeFrames(bo, slowest);
  bo.Press("AskForLives/Image/All");
  bo.Press("AskForLives/Image/Send");
  bo.Wait(1);
  // The file is no longer the game's own, so the request may fail before the sheet.
  if (bo.Sees("System/Request/Confirm")) bo.Press("System/Request/Confirm");
  bo.Wait(2);
  EXPECT_LT(slowest, kSlowestMs);
}

}  // namespace
}  // namespace glimtor
