/*
 * Starts rewarded videos and leaves a note of what the video is to pay.
 */
#include "game/store/rewarded_video.h"

#include "engine/ui/phrase.h"
#include "game/common/keys.h"
#include "game/ui/toast_message.h"
#include "services/services.h"

namespace glimtor {

using services::AdKind;

bool IsVideoReady() { return services::Ads().IsReady(AdKind::kRewardedVideo); }

bool ShowRewardedVideo(Award award) {
  if (!IsVideoReady()) return false;
  // The award code has to be stored before the video starts, as the caller gets no callback to pay
  // from.
  Prefs().SetInt(key::kRewardedVideoAwards, static_cast<int>(award));
  services::Ads().Show(AdKind::kRewardedVideo);
  return true;
}

void ExplainMissingVideo() {
  const bool online = services::Device().IsOnline();
  ShowToast(
      (online ? Phrase("Video is not ready.") : Phrase("There is no internet connection.")).Translated());
}

}  // namespace glimtor
