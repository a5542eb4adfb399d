#pragma once

#include <string>

namespace glimtor {

/// One occasion for an interstitial: every second one shows it, none while ads are removed, nor a `spared` one.
void OfferInterstitial(const std::string& placement, bool spared = false);

}  // namespace glimtor
