#pragma once

#include <string>

namespace glimtor {

/// Call it at every eligible occasion: one occasion arms the flag, the next shows an interstitial. Nothing
/// happens while ads are removed, and a player who has just watched a video is spared.
void OfferInterstitial(const std::string& placement = {}, bool videoWatched = false);

}  // namespace glimtor
