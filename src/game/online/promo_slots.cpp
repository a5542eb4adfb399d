/*
 * Keeps a numbered list of promotion videos in the preferences, with an address, a store link, a
 * path and a loaded flag under keys made from the slot number. The stored highest number sets how
 * far each walk over the slots goes. CheckVersion belongs before MatchSlots, since it drops the
 * numbers that MatchSlots hands out.
 */
#include "game/online/promo_slots.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/storage/app_files.h"
#include "game/common/common.h"
#include "game/common/version.h"

namespace glimtor::promo {
namespace {

constexpr std::string_view kHighestSlot = "DownloadedVideo";
constexpr std::string_view kVersion = "CurrentVersion";
/// Bounds the walk over the slots when the stored number is damaged.
constexpr int kMostSlots = 10'000;

std::string UrlKey(int slot) { return fmt::format("VideoUrlNo{}", slot); }
std::string LinkKey(int slot) { return fmt::format("MarketLinkNo{}", slot); }
std::string PathKey(int slot) { return fmt::format("CrossVideoPath{}", slot); }
std::string LoadedKey(int slot) { return fmt::format("CrossVideoLoaded{}", slot); }
// The stored value is the highest number, not a count: nothing stored gives 0 slots, 2 gives 3,
// and a damaged 50000 gives 10001.
int SlotCount() { return std::clamp(Prefs().GetInt(kHighestSlot, -1), -1, kMostSlots) + 1; }

int SlotOf(const std::string& url) {
  const int count = SlotCount();
  for (int slot = 0; slot < count; ++slot) {
    if (VideoUrl(slot) == url) return slot;
  }
  LogError("added index {}", count);
  // The count is one past the highest number, so with slots 0 to 2 in use a new address gets 3 and
  // 3 is stored.
  Prefs().SetInt(kHighestSlot, count);
  Prefs().SetString(UrlKey(count), url);
  return count;
}

}  // namespace

std::vector<Promotion> Parse(std::string_view json) {
  // With exceptions turned off, malformed text gives a discarded value, which fails the object
  // test below.
  auto root = nlohmann::json::parse(json, nullptr, false);
  // Indexing a non-const object adds a null for a missing key, so an absent list simply fails the
  // array test.
  if (!root.is_object() || !root["CrossPromo"].is_array()) return {};
  std::vector<Promotion> promotions;
  for (auto& entry : root["CrossPromo"]) {
    if (!entry.is_object() || !entry["videoUrl"].is_string() || !entry["marketUrl"].is_string()) continue;
    promotions.push_back({entry["videoUrl"], entry["marketUrl"]});
  }
  return promotions;
}

void CheckVersion() {
  if (Prefs().GetString(kVersion) == AppVersion()) return;
  for (int slot = 0; slot < SlotCount(); ++slot) {
    DeleteVideo(slot);
    Prefs().DeleteKey(UrlKey(slot));
  }
  // SlotCount reads this key on each pass of the loop, so deleting it any earlier would end the
  // walk.
  Prefs().DeleteKey(kHighestSlot);
  // Written last: a run cut short before this still has the old version stored and clears again at
  // the next call.
  Prefs().SetString(kVersion, AppVersion());
}

std::vector<int> MatchSlots(const std::vector<Promotion>& promotions) {
  // The set sorts the slots and merges repeats. Two entries with one video address share a slot,
  // and the later store link stays.
  std::set<int> slots;
  for (const auto& [videoUrl, marketUrl] : promotions) {
    const int slot = SlotOf(videoUrl);
    Prefs().SetString(LinkKey(slot), marketUrl);
    slots.insert(slot);
  }
  return {slots.begin(), slots.end()};
}

std::string VideoUrl(int slot) { return Prefs().GetString(UrlKey(slot)); }
std::string MarketLink(int slot) { return Prefs().GetString(LinkKey(slot)); }
std::string FileName(int slot) { return fmt::format("movie{}.mp4", slot); }
std::string VideoPath(int slot) { return Prefs().GetString(PathKey(slot)); }
void SetVideoPath(int slot, const std::string& path) { Prefs().SetString(PathKey(slot), path); }
bool IsLoaded(int slot) { return Prefs().GetInt(LoadedKey(slot)) == 1; }
void MarkLoaded(int slot) { Prefs().SetInt(LoadedKey(slot), 1); }

// The stored path is only told where the video is; the file to delete is named by the slot, so that a
// damaged or planted path cannot lead to any other of the player's files.
void DeleteVideo(int slot) {
  Files().Delete(FileName(slot));
  Prefs().DeleteKey(LoadedKey(slot));
  Prefs().DeleteKey(PathKey(slot));
}

}  // namespace glimtor::promo
