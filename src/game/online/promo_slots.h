#pragma once

// The stored slots of the promotion videos: each address keeps its number until the app's version changes.

#include <string>
#include <string_view>
#include <vector>

namespace glimtor::promo {

struct Promotion {
  std::string videoUrl;
  std::string marketUrl;
};

/// From the remote configuration's JSON; whatever is malformed is skipped.
std::vector<Promotion> Parse(std::string_view json);
/// In a new version of the app, deletes every video and slot.
void CheckVersion();
/// Finds or makes the slot of each, and returns the slots in rising order.
std::vector<int> MatchSlots(const std::vector<Promotion>& promotions);

std::string VideoUrl(int slot);
std::string MarketLink(int slot);
std::string FileName(int slot);
/// Empty until the video has been downloaded.
std::string VideoPath(int slot);
void SetVideoPath(int slot, const std::string& path);
bool IsLoaded(int slot);
void MarkLoaded(int slot);
/// Deletes the slot's own file, "movie" + slot + ".mp4" among the app's files, whatever path is stored.
void DeleteVideo(int slot);

}  // namespace glimtor::promo
