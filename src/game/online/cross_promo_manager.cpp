/*
 * Prepares the promotion videos in one coroutine: it waits for the remote configuration, downloads
 * what is not yet loaded, and lists what plays. A random pick from the list goes to the main
 * player and, where there is one, to the button's. Only then is `buttonCanAppear` set, which the
 * pause window reads to choose between video and poster.
 */
#include "game/online/cross_promo_manager.h"

#include "engine/media/video_player.h"
#include "engine/media/web.h"
#include "game/common/sounds.h"
#include "game/online/fire_events.h"
#include "game/online/promo_slots.h"
#include "game/ui/links.h"
#include "game/ui/windows_manager.h"
#include "services/services.h"

namespace glimtor {
namespace {

/// The start-up is spread out, so that it does not weigh on the map's first moments.
constexpr double kFirstPause = 0.1;
constexpr double kPause = 0.5;

bool Play(Ref<VideoPlayer> player, int slot) {
  player->SetSource(promo::VideoPath(slot));
  if (!player->Prepare()) return false;
  Log("Video should play");
  player->Play();
  return true;
}

}  // namespace

Task CrossPromoManager::StartUp() {
  co_await Seconds{kFirstPause};
  promo::CheckVersion();
  if (!FireEvents::CheckInternetReachability()) co_return;
  co_await Seconds{kPause};
  // The instance is tested first, as it may not exist yet when this wait begins.
  co_await Until{[] { return FireEvents::Instance && FireEvents::Instance->fetchCompleted; }};
  const std::string json = FireEvents::RemoteConfigGetValue("crossPromo");
  if (json.empty()) co_return LogError("null string");
  co_await Seconds{kPause};
  const std::vector<int> slots = promo::MatchSlots(promo::Parse(json));
  co_await Seconds{kPause};
  for (const int slot : slots) {
    // Each download is awaited before the next, so the single `downloading_` flag is enough.
    if (!promo::IsLoaded(slot)) co_await Download(slot);
    AddToPlayList(slot);
  }
  if (playList.empty()) co_return;
  // Also gives the main player a listed video again after it may have tried others in
  // `AddToPlayList`.
  ShowMainVideo(LookRandom().Pick(playList));
  co_await Seconds{kPause};
  if (buttonPlayer) Play(buttonPlayer, randomPromo);
  buttonCanAppear = true;
}

Task CrossPromoManager::Download(int slot) {
  const auto answered = [this, slot](const WebResponse& response) {
    // Lowered before the check, so that a failed download ends the wait too.
    downloading_ = false;
    if (!response.Ok()) return Log("Request = {}", response.error);
    Log("Video Done - True {}", response.path);
    promo::SetVideoPath(slot, response.path);
  };
  // Raised before the request: were it raised after, an answer given within the call would be
  // overwritten and the wait would never end.
  downloading_ = true;
  Net().Download(promo::VideoUrl(slot), promo::FileName(slot), {this, answered});
  co_await Until{[this] { return !downloading_; }};
}

// A video beyond the last frame has no small player, so the main one tries it.
void CrossPromoManager::AddToPlayList(int slot) {
  // Numbered by the videos accepted so far: with two in the list this is "Frame3", and a video
  // that fails leaves its frame to the next.
  const Node frame = smallFramesParent->FindChild(fmt::format("Frame{}", playList.size() + 1));
  const Ref<VideoPlayer> player = frame ? frame->FindInChildren<VideoPlayer>() : mainVideoPlayer;
  if (promo::VideoPath(slot).empty() || !Play(player, slot)) return promo::DeleteVideo(slot);
  // Marked only after the video has played, so one that failed is downloaded again at a later
  // start.
  promo::MarkLoaded(slot);
  playList.push_back(slot);
  if (frame) frame->Show();
}

void CrossPromoManager::ShowMainVideo(int slot) {
  randomPromo = slot;
  Play(mainVideoPlayer, slot);
}

void CrossPromoManager::ChangeMainVideo(int position) {
  PlaySound(sfx::button);
  WindowsManager::Instance->AddWindow(Self()->Children().front(), DontWait);
  // Positions count from 0, and `at` throws on one outside the list.
  ShowMainVideo(playList.at(position));
}

void CrossPromoManager::GoToMarket() { OpenLink(promo::MarketLink(randomPromo)); }

void PausePromotion::OnEnable() {
  // Read once per opening, so a video that becomes ready meanwhile appears the next time.
  const bool hasVideo = CrossPromoManager::Instance->buttonCanAppear;
  videoWindow->SetActive(hasVideo);
  poster->SetActive(!hasVideo);
}

void PausePromotion::OnDisable() {
  if (videoWindow) videoWindow->Hide();
}

}  // namespace glimtor
