#include "game/store/interstitial_rule.h"

#include "game/common/common.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "services/services.h"

namespace glimtor {

// The flag is cleared only when the advertisement has really been shown.
void OfferInterstitial(const std::string& placement, bool videoWatched) {
  if (AreAdsRemoved()) return;
  if (Prefs().GetInt(key::kAdShowFunc) != 1 || videoWatched) {
    Prefs().SetInt(key::kAdShowFunc, 1);
  } else if (services::Ads().IsReady(services::AdKind::kInterstitial)) {
    services::Ads().Show(services::AdKind::kInterstitial, placement);
  }
}

}  // namespace glimtor
