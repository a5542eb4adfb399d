/*
 * Carries progress from the account's text entries into the phone's preferences, and lists the
 * keys involved. Totals only grow in a merge, while stars follow the account unless wins are still
 * unsaved. That count is shared: `NoteStarsWon` raises it, `TakeStars` obeys it and
 * `ForgetStarsWon` clears it. The life requests are packed into one string and unpacked again
 * here.
 */
#include "game/online/account_data.h"

#include <algorithm>

#include "engine/core/text.h"
#include "game/common/boost_type.h"
#include "game/common/common.h"
#include "game/common/keys.h"
#include "game/common/save_repair.h"
#include "game/common/saved_game.h"

namespace glimtor {
namespace {

/// What lies beyond `most` is skipped, or with `keepMost` merged as `most`.
void KeepLarger(const services::UserData& data, std::string_view name, int most, bool keepMost = false) {
  const auto entry = data.find(std::string(name));
  if (entry == data.end()) return;
  // Text that is no number becomes -1 and fails the range check below. The cap has to come before
  // that check: with `most` at 5, a 9 is merged as 5 under `keepMost` and skipped without it.
  int value = ParseInt(entry->second).value_or(-1);
  if (keepMost) value = std::min(value, most);
  if (value >= 0 && value <= most && value > Prefs().GetInt(name)) Prefs().SetInt(name, value);
}

int LevelsWithStars() { return std::min(HighestLevelWon(), kMainLevelCount); }

/// The account's stars of a level stand in for the phone's, fewer or more.
void TakeStars(const services::UserData& data, int level) {
  const auto entry = data.find(MainStarsKey(level));
  if (entry == data.end()) return;
  const int stars = ParseInt(entry->second).value_or(-1);
  if (stars < 0 || stars > kMostStars) return;
  // With unsaved wins, 3 stars here outlast 2 from the account; with none, the 2 replaces the 3.
  if (StarsWonUnsaved() > 0 && stars < Prefs().GetInt(entry->first)) return;
  Prefs().SetInt(entry->first, stars);
  Log("AccountManager.OnSuccessfulLogin(), levelIndex = {}, starCount = {}", level, stars);
}

}  // namespace

std::vector<std::string> AccountKeys() {
  std::vector<std::string> keys{std::string(key::kGems), std::string(key::kLastOpenedLevel),
                                std::string(key::kRemoveAds)};
  for (int level = 1; level <= LevelsWithStars(); ++level) keys.push_back(MainStarsKey(level));
  return keys;
}

void MergeAccountData(const services::UserData& data) {
  // Coins are bounded only where the counter would overflow.
  KeepLarger(data, key::kGems, kMostCoins, true);
  KeepLarger(data, key::kLastOpenedLevel, kMainLevelCount);
  KeepLarger(data, key::kRemoveAds, key::kYes);
  for (int level = 1; level <= LevelsWithStars(); ++level) TakeStars(data, level);
}

void NoteStarsWon() {
  // A phone that has never been one with an account takes the account's stars as they are.
  if (Prefs().GetString(key::kBackendPlayerId).empty()) return;
  // Capping one below the limit before adding makes the count stop at `kLargestCount` rather than
  // overflow.
  Prefs().SetInt(key::kStarsWonUnsaved, std::min(StarsWonUnsaved(), kLargestCount - 1) + 1);
}

int StarsWonUnsaved() { return std::max(Prefs().GetInt(key::kStarsWonUnsaved), 0); }

void ForgetStarsWon(int noted) {
  // A win noted during the save makes the counts differ, say 3 against 2, and all stay noted until
  // a later save.
  if (StarsWonUnsaved() == noted) Prefs().SetInt(key::kStarsWonUnsaved, 0);
}

void TakeBoosterData(const services::UserData& data) {
  constexpr std::string_view kPrefix = "Boost_";
  for (const auto& [name, text] : data) {
    if (!Contains(name, kPrefix)) continue;
    const int type = ParseInt(ReplaceAll(name, kPrefix, "")).value_or(-1);
    const int stock = ParseInt(text).value_or(-1);
    // The number is checked before it is cast, so only values within the enum's range reach
    // `NameOf`.
    if (type < 0 || type > static_cast<int>(BoostType::ExtraSwitchBallsBoost) || stock < 0) continue;
    Prefs().SetInt(NameOf(static_cast<BoostType>(type)), std::min(stock, kLargestCount));
  }
}

LocalRequests ParseLocalRequests(std::string_view text) {
  LocalRequests requests;
  for (const std::string& entry : Split(text, ",")) {
    const std::vector<std::string> parts = Split(entry, "_");
    // For a friend listed twice the later request wins: "a_1,a_2" leaves a with 2.
    if (parts.size() >= 2 && !parts[0].empty() && !parts[1].empty()) requests[parts[0]] = parts[1];
  }
  return requests;
}

std::string FormatLocalRequests(const LocalRequests& requests) {
  std::vector<std::string> entries;
  for (const auto& [friendId, requestId] : requests)
    entries.push_back(fmt::format("{}_{}", friendId, requestId));
  return Join(entries, ",");
}

}  // namespace glimtor
