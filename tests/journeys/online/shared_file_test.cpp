#include "drive/screen.h"
#include "engine/storage/database.h"
#include "engine/storage/settings.h"
#include "journeys/online/online_journey.h"

namespace glimtor {
namespace {

using namespace testing;

/// What somebody else who can write to the services folder may leave in it.
struct SharedFile : OnlineJourney {
  engine::Database Shared() const { return engine::Database(Phone("").services + "/services.db"); }

  /// A friend with an account of the game, as though made by another game. A driver must be alive.
  void AddFriend(std::int64_t id, const std::string& name) const {
    engine::Database shared = Shared();
    shared.Run("INSERT INTO people(id, name) VALUES(?, ?)", id, name);
    shared.Run("INSERT INTO accounts(id, title, person, display_name) VALUES(?, ?, ?, ?)", std::to_string(id),
               engine::Config().GetString("backend.title_id"), id, name);
  }

  static std::vector<std::string> AskableNames(Player& player) {
    player.Press("Canvas/Lifes/AddLife");
    player.Press("AskFriends");
    player.Until("FriendElement(Clone)");
    std::vector<std::string> names;
    for (const Node& row : ShownMatches("FriendElement(Clone)/Text0")) names.push_back(TextOf(row));
    return names;
  }
};

TEST_F(SharedFile, NamesWrittenByOthersAreCleanedAsTypedOnesAre) {
  Join("Ada", 12);
  Join("Bo", 12);
  Player bo(Phone("Bo"));
  const std::pair<std::string, std::string> kNames[] = {
      {"Line\nbreak", "Linebreak"},
      {std::string("Nul\0byte", 8), "Nulbyte"},
      {"\x1b[31mRed\x1b[0m", "[31mRed[0m"},
      {"\xC2\x85"
       "Next\xE2\x80\xA8line",
       "Nextline"},
      {std::string(1'000'000, 'x'), std::string(40, 'x')},
      {"  Blanks  ", "Blanks"},
      {"\xE2\x80\xAE"
       "desrever",
       ""},
      {"\t\r\n", ""},
      {"\xFF\xFEnot text", ""},
  };
  std::int64_t id = 500'000'000;
  std::vector<std::string> shown{"Ada"};
  for (const auto& [stored, cleaned] : kNames) {
    AddFriend(++id, stored);
    if (!cleaned.empty()) shown.push_back(cleaned);
  }
  ComeBack(bo);
  Prefs().SetInt(key::kLifes, 1);
  EXPECT_THAT(AskableNames(bo), UnorderedElementsAreArray(shown));
  bo.Press("AskForLives/Image/All");
  bo.Press("AskForLives/Image/Send");
  const std::string sheet = bo.Reads("System/Request/Names");
  EXPECT_LT(sheet.size(), 1000u);
  for (const std::string& unwanted : {std::string("\n"), std::string(1, '\0'), std::string("\x1b")})
    EXPECT_THAT(sheet, Not(HasSubstr(unwanted)));
}

TEST_F(SharedFile, StoredIdAtTheTopOfTheRangeDoesNotStopTheNextPlayer) {
  Join("Ada", 12);
  {
    Player bo(Phone("Bo"));
    AddFriend(std::numeric_limits<std::int64_t>::max(), "Top");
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
  for (auto row = Shared().Query("SELECT id FROM people"); row.Next();) ids.insert(row.Int64(0));
  EXPECT_EQ(ids.size(), 4u);
}

}  // namespace
}  // namespace glimtor
