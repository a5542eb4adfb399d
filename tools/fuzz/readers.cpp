// The targets that need no running game.

#include "drive/driver.h"
#include "drive/workers.h"
#include "engine/core/startup_error.h"
#include "engine/core/text.h"
#include "engine/storage/app_files.h"
#include "engine/storage/settings.h"
#include "fuzz/targets.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/field/level_file.h"
#include "game/online/account_data.h"
#include "game/online/promo_slots.h"
#include "game/progress/stage_list.h"

namespace glimtor::fuzz {
namespace {

/// Gives the target empty preferences and a folder for files.
void UseBlankDevice() {
  // Both are static because a process holds one game at a time, and a new device for each input
  // would be slow. The folder comes first, so it is destroyed last.
  static const TemporaryFolder folder;
  static const Driver device({.data = folder.Path()});
  // Clears what the input before left behind; otherwise a crash might not repeat with its input
  // alone.
  Prefs().DeleteAll();
}

// The values read are dropped: the getters only have to survive a value of any type. The depth
// bounds the walk through nested settings, and at 0 the path itself is still asked for.
void AskForEverything(const Settings& settings, const std::string& path, int depth) {
  settings.GetBool(path);
  settings.GetInt(path);
  settings.GetNumber(path);
  settings.GetString(path);
  settings.GetStrings(path);
  settings.GetInts(path);
  // Has and an empty GetJson must be opposites, so this fails if both or neither hold.
  Check(settings.Has(path) != settings.GetJson(path).empty());
  if (depth == 0) return;
  for (const Settings& element : settings.GetList(path)) AskForEverything(element, "", depth - 1);
  for (const std::string& name : settings.Keys(path)) {
    std::string child = path;
    child.append(".").append(name);
    AskForEverything(settings, child, depth - 1);
  }
}

}  // namespace

void Level(std::string_view input) {
  const auto read = ReadLevelFile(input);
  // A refused file is a good result, provided the error has a line number, counted from 1, and a
  // reason.
  if (const auto* error = std::get_if<LevelError>(&read))
    return Check(error->line >= 1 && !error->reason.empty());
  const auto& level = std::get<LevelFile>(read);
  // A missing row limit counts as 0 and passes; the other optional parts are checked only when
  // present.
  Check(!level.mapRows.empty() && level.rowLimit.value_or(0) <= kMaxMapRows);
  Check(!level.mode || IsKnown(*level.mode));
  Check(!level.size || level.size->maxCols == hex::kColumns);
  Check(!level.limit || level.limit->amount >= 0);
  for (const BallColor color : level.colorSet) Check(IsPlainColor(color));
}

void Stages(std::string_view input) {
  UseBlankDevice();
  const std::optional<StageList> stages = ParseStages(input);
  if (!stages) return;
  // Writing the list and reading it again must give an equal one.
  Check(!stages->empty() && ParseStages(StagesToJson(*stages)) == stages);
  int before = 0;
  for (const UnlockDate& stage : *stages) {
    // Level numbers must rise strictly from at least 1, so 3, 3 fails. The last may be one past
    // the main levels.
    Check(stage.levelNo > before && stage.levelNo <= kMainLevelCount + 1);
    // The result is dropped; the date only has to get through the arithmetic.
    stage.Date().SecondsSince(WallClock());
    before = stage.levelNo;
  }
}

void SettingsFile(std::string_view input) {
  static const TemporaryFolder folder;
  static const AppFiles files(folder.Path());
  // Each input overwrites the same file, so nothing is left over from the one before.
  Check(files.Write("settings.json", input));
  try {
    AskForEverything(Settings(folder.Path(), folder.Path() + "/settings.json"), "", 3);
  } catch (const StartupError& error) {
    // StartupError is the one accepted failure, and only if it names the file. Other exceptions
    // leave the target and count as crashes.
    Check(Contains(error.what(), "settings.json"), "The error does not name the file.");
  }
}

void RemoteConfig(std::string_view input) {
  UseBlankDevice();
  const std::vector<promo::Promotion> promotions = promo::Parse(input);
  const std::vector<int> slots = promo::MatchSlots(promotions);
  // Matching twice must give the same slots, and never more slots than promotions.
  Check(slots.size() <= promotions.size() && slots == promo::MatchSlots(promotions));
  // A promotion's file name must be one that the game's folder accepts as a path.
  for (const int slot : slots) Check(Files().FullPath(promo::FileName(slot)).has_value());
}

void Account(std::string_view input) {
  constexpr int kCoins = 30;
  constexpr int kWon = 2;
  UseBlankDevice();
  // The device starts with 30 coins and 2 levels won, so that the checks below can tell whether
  // merging took progress away.
  Prefs().SetInt(key::kGems, kCoins);
  Prefs().SetInt(key::kLastOpenedLevel, kWon);
  services::UserData data;
  for (const std::string& line : Split(input, "\n")) {
    // Split at the first equals sign: "a=b=c" gives the value "b=c". Of lines with the same key,
    // the last one wins.
    if (const auto mark = line.find('='); mark != std::string::npos)
      data[line.substr(0, mark)] = line.substr(mark + 1);
  }
  MergeAccountData(data);
  TakeBoosterData(data);

  Check(Prefs().GetInt(key::kGems) >= kCoins);
  Check(HighestLevelWon() >= kWon && HighestLevelWon() <= kMainLevelCount);
  for (const auto stock : {key::kFiveBallsBoost, key::kColorBallBoost, key::kFireBallBoost})
    Check(Prefs().GetInt(stock) >= 0);
  for (const auto& [name, text] : data) {
    // Star counts are looked up under the names from the input, so a hostile name or value must
    // still end up from 0 to kMostStars.
    if (name.ends_with("StarsCount")) Check(Prefs().GetInt(name) >= 0 && Prefs().GetInt(name) <= kMostStars);
    const LocalRequests requests = ParseLocalRequests(text);
    // Each value is also read as a list of requests. What was understood must survive being
    // written and read again, even if parts of the text were dropped.
    Check(ParseLocalRequests(FormatLocalRequests(requests)) == requests);
  }
}

}  // namespace glimtor::fuzz
