/*
 * Reads, checks, merges and stores the stages in which the map's levels open. LoadStages takes the
 * working file, or the resource when the version has changed, opens the stages the player has
 * already reached and writes both files if something differs. ParseStages guards each source and
 * turns down the whole list for one bad entry.
 */
#include "game/progress/stage_list.h"

#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/storage/app_files.h"
#include "engine/storage/text_resources.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "game/common/version.h"
#include "game/progress/levels_map.h"

namespace glimtor {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view directoryName = "LevelUnlock";
constexpr std::string_view levelunlockDateFilePath = "levelUnlockDate";
constexpr std::string_view userDataFilePath = "levelUnlockUserData";
constexpr int kEndMarker = kMainLevelCount + 1;
/// A stage of every twelve levels takes some 15 KB; a list that is far longer is no list of ours.
constexpr std::size_t kMostStageListBytes = std::size_t{1} << 20;

std::string FileOf(std::string_view name) { return fmt::format("{}/{}.txt", directoryName, name); }

// A member that is absent or not a string gives empty text, which the checks in ParseStage then
// turn down without an exception.
std::string TextIn(const Json& entry, const char* name) {
  const auto member = entry.find(name);
  return member != entry.end() && member->is_string() ? member->get<std::string>() : "";
}

std::optional<UnlockDate> ParseStage(const Json& entry) {
  const std::string flag = TextIn(entry, "isDateOpen");
  const std::string marker = TextIn(entry, "levelNo");
  UnlockDate stage{TextIn(entry, "dateValue"), flag == "true",
                   ParseInt(ReplaceAll(marker, "Level", "")).value_or(0)};
  // The number is turned back into a name and compared, so a marker that merely parses to a number
  // in range is still refused.
  const bool isOnMap =
      stage.levelNo >= 1 && stage.levelNo <= kEndMarker && marker == MapLevelName(stage.levelNo);
  // The offset of 0 does not matter here, since the parse just proves the date readable; Date
  // applies the local offset.
  if (!isOnMap || (flag != "true" && flag != "false") || !DateTime::ParseTwelveHour(stage.dateValue, 0))
    return {};
  return stage;
}

// Absent and damaged files both come back empty, so LoadStages falls back in the same way for
// either.
std::optional<StageList> FromFile(std::string_view name) {
  if (const auto text = Files().Read(FileOf(name), kMostStageListBytes)) {
    std::optional<StageList> stages = ParseStages(*text);
    // It is written anew from what the game knows, so that the only trace of the damage is here.
    if (!stages) LogWarning("{} is damaged, and is written anew", FileOf(name));
    return stages;
  }
  if (Files().Exists(directoryName)) {
    Log("{}/{} konumunda {} diye bir dosya yok!", Files().Folder(), directoryName, name);
  } else {
    Log("{} konumu var olmadığından dosya okunamıyor", directoryName);
  }
  return {};
}

void WriteFile(std::string_view name, std::string_view json) {
  Log("{}{}", Files().Exists(FileOf(name)) ? "Güncelleniyor: " : "Oluşturuluyor: ", FileOf(name));
  if (Files().Write(FileOf(name), json) || Files().Exists(directoryName)) return;
  Log("{} konumu var olmadığından dosya oluşturulamıyor", directoryName);
}

// A resource that cannot be loaded becomes empty text, which ParseStages refuses.
std::optional<StageList> FromResource(std::string_view name) {
  return ParseStages(Resources().Load(name, kMostStageListBytes).value_or(""));
}

// Opens stages and closes none. At level 30, markers 13 and 25 open, while 37 keeps the state it
// had.
void OpenUpTo(StageList& stages, int level) {
  for (UnlockDate& stage : stages) stage.isDateOpen |= stage.levelNo <= level;
}

// Relies on the rising order that ParseStages enforces: the last open entry has the highest
// marker. With none open the result is 0.
int HighestOpenMarker(const StageList& stages) {
  int highest = 0;
  for (const UnlockDate& stage : stages) highest = stage.isDateOpen ? stage.levelNo : highest;
  return highest;
}

}  // namespace

DateTime UnlockDate::Date() const {
  // The text carries no zone, so it is read at the device's present offset; the same list
  // therefore opens at local time everywhere.
  return DateTime::ParseTwelveHour(dateValue, WallClock().UtcOffsetSeconds()).value_or(DateTime());
}

std::optional<StageList> ParseStages(std::string_view json) {
  // Deeper nesting than the format has is dropped as it is read, so that no file can exhaust the stack.
  const Json root =
      Json::parse(json, [](int depth, Json::parse_event_t, Json&) { return depth <= 3; }, false);
  // Exceptions are off, so broken text yields a discarded value, in which find reports no member.
  const auto entries = root.find("UnlockDate");
  if (entries == root.end() || !entries->is_array() || entries->empty()) return {};
  StageList stages;
  for (const Json& entry : *entries) {
    const std::optional<UnlockDate> stage = ParseStage(entry);
    // Markers must rise strictly: 13, 25, 25 loses the whole list, not just the repeated entry.
    if (!stage || (!stages.empty() && stage->levelNo <= stages.back().levelNo)) return {};
    stages.push_back(*stage);
  }
  return stages;
}

std::string StagesToJson(const StageList& stages) {
  Json entries = Json::array();
  for (const UnlockDate& stage : stages) {
    entries.push_back({{"dateValue", stage.dateValue},
                       {"isDateOpen", stage.isDateOpen ? "true" : "false"},
                       {"levelNo", MapLevelName(stage.levelNo)}});
  }
  return Json{{"UnlockDate", entries}}.dump(4);
}

StageList LoadStages() {
  const bool isUpdate = Prefs().GetString(key::kAppVersion) != AppVersion();
  // After a version change the working file is passed over, so that the dates in the new resource
  // take effect.
  const std::optional<StageList> working = isUpdate ? std::nullopt : FromFile(levelunlockDateFilePath);
  const std::optional<StageList> user = FromFile(userDataFilePath);
  // The user's file is read even after an update, because the stages it shows as open must carry
  // over to the new list.
  const std::optional<StageList> opened = user ? user : FromResource(userDataFilePath);
  if (!opened) LogError("UserUnlockLevelDate MapText NULL");

  // The last resort is a lone closed end marker, which keeps the list from being empty.
  const StageList everything{{"01/01/2099 12:00:00 AM", false, kEndMarker}};
  StageList stages = working ? *working : FromResource(levelunlockDateFilePath).value_or(everything);
  // The further of two records counts: with level 40 won and marker 49 open, all stages up to 49
  // open.
  OpenUpTo(stages, std::max(HighestLevelWon(), opened ? HighestOpenMarker(*opened) : 0));
  // An empty working list differs from any list, so an update or a damaged file leads to a write,
  // as does an absent user file.
  if (stages != working || !user) StoreStages(stages);

  // The first start leaves the version unwritten, so the second merges once more.
  if (Prefs().GetInt(key::kOldUserUnlockLevel) != 0) Prefs().SetString(key::kAppVersion, AppVersion());
  Prefs().SetInt(key::kOldUserUnlockLevel, 1);
  return stages;
}

void StoreStages(const StageList& stages) {
  const std::string json = StagesToJson(stages);
  // Both files get the same text, but they differ in use: after an update just the user's file is
  // read.
  for (const std::string_view name : {userDataFilePath, levelunlockDateFilePath}) WriteFile(name, json);
}

void ForgetStages() {
  // This text differs from a real version, so the next LoadStages behaves as after an update.
  Prefs().SetString(key::kAppVersion, "ResetLevelUnlock");
  Prefs().SetInt(key::kOldUserUnlockLevel, 0);
  for (const std::string_view name : {userDataFilePath, levelunlockDateFilePath})
    Files().Delete(FileOf(name));
  Log("{}{}", directoryName,
      Files().Delete(directoryName) ? " klasörü silindi!"
                                    : " klasörü bulunamadı.Daha önce silinmiş olabilir!");
}

}  // namespace glimtor
