/*
 * Follows the release of new levels, twelve at a time, as dates pass, and what the map shows a
 * player who has reached the end of them. LevelUnlockManager keeps the list of stages in two
 * files, and the tests change the clock, the files or the stored app version, relaunch, and read
 * the result back through FirstClosedLevel, the popups, the log and the scheduled notices. The
 * stages are checked against the clock while the map runs, so a short wait has to come between a
 * launch or a jump in time and a check of what opened.
 */
#include "engine/storage/app_files.h"
#include "game/progress/level_unlock_manager.h"
#include "game/progress/map_camera.h"
#include "game/ui/windows_manager.h"
#include "journeys/progress/on_map.h"

namespace glimtor {
namespace {

using testing::ElementsAre;

constexpr int kLastReleased = 1272;
constexpr std::string_view kWorkingFile = "LevelUnlock/levelUnlockDate.txt";
constexpr std::string_view kUserFile = "LevelUnlock/levelUnlockUserData.txt";

// The total is one past the last open level: with 1272 levels released it gives 1273.
int FirstClosedLevel() { return LevelUnlockManager::instance->GetTotalLevel(); }

/// As a run that brings no offer.
void Relaunch(Player& player) {
  // Each launch raises this count, and a sixteenth run, for one, would put an offer in front of
  // the popups that these tests wait for.
  Prefs().SetInt(key::kSession, 0);
  player.Relaunch("map");
}

TEST(Stages, OpenOneAWeekUpToTheEndOfTheMap) {
  const struct {
    const char* now;
    int firstClosed;
  } kCases[] = {{"2027-01-07T23:59:00", 1273},
                {"2027-01-08T00:00:01", 1285},
                {"2027-01-22T09:00:00", 1309},
                {"2031-01-01T00:00:00", 2005}};
  for (const auto& [now, firstClosed] : kCases) {
    OnMap player(16, {}, {.now = now});
    // Gives the gate time to open the stages that are due; reading the level straight after the
    // launch could be too early.
    player.Wait(1.2);
    EXPECT_EQ(FirstClosedLevel(), firstClosed) << now;
  }
}

TEST(Stages, TheLastReleasedLevelLeadsToACountdownAndThenIntoTheNewStage) {
  OnMap player(kLastReleased, [] { Prefs().SetInt(key::kMenuPlayOpen, key::kYes); });
  player.Wait(5);
  // The next level would be 1273, which is closed, so the countdown takes the place of the level's
  // popup.
  ASSERT_THAT(ShownPopups(), ElementsAre("NewLevels2"));
  EXPECT_FALSE(CanPress("Levels/Level1273"));
  // Asks for a place far beyond the released levels. The view must be held back near the first
  // closed one.
  LevelsMap::instance->MapCamera->SetPosition(player.PlaceOf(1400));
  EXPECT_LT(player.ViewX(), player.PlaceOf(1273).x + 2);

  // The stage is due in three to four days by the player's clock, so this jump goes just past its
  // date.
  player.Away(4 * 24 * 3600);
  const Node announcement = LevelUnlockManager::instance->popup;
  player.Wait(1);
  ASSERT_THAT(ShownPopups(), ElementsAre(announcement->Name()));
  player.Press(PressablePaths().front());
  player.Until("MenuPlay");
  EXPECT_EQ(ChosenLevel(), 1273);
  EXPECT_EQ(FirstClosedLevel(), 1285);
}

TEST(Stages, AFrenchPlayerReadsTheWaitAndGetsTheNoticeInFrench) {
  OnMap player(kLastReleased, {}, {.locale = "fr_FR"});
  player.Until("NewLevels2");
  player.Wait(0.5);
  EXPECT_THAT(ShownTexts(), testing::Contains(testing::Field(&ShownText::text, "3 jours")));
  // Throws away the events of the launch, so that exactly one is left after the press.
  player.TakeEvents();
  player.Press("NewLevels2/Image/Remind");
  const auto events = player.TakeEvents();
  ASSERT_EQ(events.size(), 1);
  EXPECT_THAT(events[0].ParametersJson(), testing::HasSubstr("de nouveaux niveaux"));
}

/// The ids of the notices that a press of the reminder schedules.
std::vector<int> AskForTheNotice(Player& player) {
  // Returns the first parameter of each "schedule" event. The events before the press are dropped,
  // so notices scheduled at the launch don't mix in.
  player.Until("NewLevels2");
  player.Wait(0.5);
  player.TakeEvents();
  player.Press("NewLevels2/Image/Remind");
  std::vector<int> ids;
  for (const auto& event : player.TakeEvents()) {
    if (event.name == "schedule") ids.push_back(std::get<int>(event.parameters.at(0).value));
  }
  return ids;
}

TEST(Stages, AskingAgainForTheNoticeOfAStageReplacesItsNotice) {
  {
    OnMap player(kLastReleased);
    const std::vector<int> first = AskForTheNotice(player);
    ASSERT_EQ(first.size(), 1);
    EXPECT_GT(first[0], 111);
    Relaunch(player);
    // The same id for the same stage is what makes the new notice take the place of the old one;
    // another id would leave the player with both.
    EXPECT_EQ(AskForTheNotice(player), first);
  }
  // The first player's scope has ended by now, so this is a fresh player, who has asked for a
  // notice before.
  OnMap later(kLastReleased, [] { Prefs().SetInt(key::kUnlockNotification, 1); });
  EXPECT_THAT(AskForTheNotice(later), ElementsAre(111)) << "a later stage than the first asked for";
}

TEST(Stages, PastTheLastLevelNothingIsOffered) {
  OnMap player(kMainLevelCount, [] { Prefs().SetInt(key::kMenuPlayOpen, key::kYes); });
  player.Wait(5);
  // NewLevels, not NewLevels2: there is no further stage to count down to.
  EXPECT_THAT(ShownPopups(), ElementsAre("NewLevels"));
}

// The sign at the end of the released levels: before the stage's date its wait comes a moment after the tap,
// and never over a popup.
TEST(Stages, TheSignShowsTheWaitAMomentAfterItsTap) {
  OnMap player(kLastReleased);
  player.Settle();
  ASSERT_THAT(ShownPopups(), testing::IsEmpty());
  player.Press("Cloud/ComingSoon");
  // Checked at 0.2 and then 0.5 seconds after the tap, so the popup must come between the two.
  player.Wait(0.2);
  EXPECT_THAT(ShownPopups(), testing::IsEmpty());
  player.Wait(0.3);
  EXPECT_THAT(ShownPopups(), ElementsAre("NewLevels2"));
  player.Escape();
  player.Wait(0.6);
  player.Press("Cloud/ComingSoon");
  // Opens another popup within the delay after the second tap; the wait must then give way to it.
  QueuePopup("MenuSettings", DontWait);
  player.Wait(0.5);
  EXPECT_THAT(ShownPopups(), ElementsAre("MenuSettings"));
}

TEST(Stages, AnUpdateBringsItsOwnDatesAndKeepsWhatWasOpen) {
  OnMap player(16);
  // Opens the next stage before its date. The relaunch shows that this was stored, since by the
  // clock alone level 1273 would be closed again.
  LevelUnlockManager::instance->updateStage();
  Relaunch(player);
  ASSERT_EQ(FirstClosedLevel(), 1285);

  const std::string later = "06/01/2030 12:00:00 PM";
  player.Overlay("levelUnlockDate",
                 StagesToJson({{later, false, 1273}, {later, false, 1285}, {later, false, 1297}}));
  Relaunch(player);
  EXPECT_GT(LevelUnlockManager::instance->stages.size(), 3) << "the same version keeps its files";

  // Makes the stored version differ from the running one, so that the next launch counts as an
  // update.
  Prefs().SetString(key::kAppVersion, "0.9");
  Relaunch(player);
  // The new dates are taken over, but the stage at 1273 stays open although the update's own list
  // has it closed, so the player loses no levels.
  const StageList merged{{later, true, 1273}, {later, false, 1285}, {later, false, 1297}};
  EXPECT_EQ(ParseStages(Files().Read(kWorkingFile, kAnyTestFile).value_or("")), merged);
  EXPECT_EQ(FirstClosedLevel(), 1285);
}

std::vector<std::string> GateLines() {
  std::vector<std::string> lines;
  for (const LogLine& line : RecentLogLines()) {
    if (line.text.starts_with("YENİ LEVEL AÇ: ") || line.text.starts_with("AÇILACAK LEVEL KALMADI "))
      lines.push_back(line.text);
  }
  return lines;
}

// Each stage opened by its date is told; that nothing is left to open is told only where the list marks
// its end as open, since the end is never opened by a date.
TEST(Stages, TheGateTellsTheStagesItOpensAndAnOpenEnd) {
  const std::string kPast[] = {"11/02/2026 09:00:00 AM", "11/03/2026 09:00:00 AM", "11/04/2026 09:00:00 AM"};
  const std::string kEnd = "01/01/2099 12:00:00 AM";
  const struct {
    StageList stages;
    std::vector<std::string> told;
  } kCases[] = {
      {{{kPast[0], true, 13}, {kPast[1], false, 25}, {kPast[2], false, 37}, {kEnd, false, 2005}},
       {"YENİ LEVEL AÇ: " + kPast[1], "YENİ LEVEL AÇ: " + kPast[2]}},
      {{{kPast[0], true, 13}, {kEnd, false, 2005}}, {}},
      {{{kPast[0], true, 13}, {kEnd, true, 2005}}, {"AÇILACAK LEVEL KALMADI " + kEnd}},
  };
  OnMap player(16);
  Relaunch(player);
  for (const auto& [stages, told] : kCases) {
    SCOPED_TRACE(StagesToJson(stages));
    // Both files get the same list, so that neither can bring back stages from the round before.
    for (const auto file : {kWorkingFile, kUserFile}) Files().Write(file, StagesToJson(stages));
    Relaunch(player);
    // Cleared after the launch, so that only the lines written while the map runs are compared.
    ClearRecentLogLines();
    player.Wait(1.2);
    EXPECT_EQ(GateLines(), told);
  }
}

TEST(Stages, DamagedFilesAreRestoredWithThePlayersProgressOpen) {
  // One kind of damage each: a missing file, JSON that breaks off, a wrong outer type, an empty
  // list, an entry that is no stage, very deep nesting, a level far beyond the map and a date that
  // can't be read.
  const std::string kDamage[] = {"",
                                 "{\"UnlockDate\": [",
                                 "[]",
                                 "{\"UnlockDate\": []}",
                                 "{\"UnlockDate\": [7]}",
                                 std::string(50'000, '['),
                                 StagesToJson({{"06/01/2030 12:00:00 PM", false, 9999}}),
                                 StagesToJson({{"soon", false, 13}})};
  OnMap player(1290);
  Relaunch(player);
  for (const std::string& damage : kDamage) {
    // Cut short because one of the texts is 50,000 characters long.
    SCOPED_TRACE(damage.substr(0, 60));
    for (const auto file : {kWorkingFile, kUserFile})
      damage.empty() ? Files().Delete(file) : Files().Write(file, damage);
    ClearRecentLogLines();
    Relaunch(player);
    // With 1290 levels won the player is within the stage of 1285 to 1296. That stage must be open
    // again after the repair even though its date has not come, which makes 1297 the first closed
    // level.
    EXPECT_EQ(FirstClosedLevel(), 1297);
    std::string log;
    for (const LogLine& line : RecentLogLines()) log += line.text + '\n';
    for (const auto file : {kWorkingFile, kUserFile}) {
      // Both files must hold a readable list again, not just the one that the game needed first.
      EXPECT_TRUE(ParseStages(Files().Read(file, kAnyTestFile).value_or("")));
      // A missing file is no damage: a first launch has none.
      EXPECT_EQ(log.find(fmt::format("{} is damaged", file)) != std::string::npos, !damage.empty()) << file;
    }
  }
}

}  // namespace
}  // namespace glimtor
