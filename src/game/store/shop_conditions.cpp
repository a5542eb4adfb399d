/*
 * Chooses which goods the coin shop shows, by the stored spend tier, and runs its video button.
 */
#include "game/store/shop_conditions.h"

#include "game/common/keys.h"
#include "game/common/sounds.h"
#include "game/store/rewarded_video.h"

namespace glimtor {

void ShopConditions::Wake() {
  if (!Instance) Instance = this;
  RestoreButton->Hide();
}

void ShopConditions::OnEnable() {
  ShowTier(Prefs().GetInt(key::kBuyer));
  VideoButton()->SetActive(IsVideoReady());
}

void ShopConditions::ShowTier(int tier) {
  // `OnDisable` passes -1, which matches no index and so hides every tier.
  for (int i = 0; i <= kTopSpendTier; ++i) {
    Shops[i]->SetActive(i == tier);
    Banners[i]->SetActive(i == tier);
  }
}

void ShopConditions::ShowRewarded() {
  PlaySound(sfx::button);
  // The button stays hidden until `OnEnable` checks for a video again.
  if (ShowRewardedVideo(Award::kShopCoin)) VideoButton()->Hide();
}

}  // namespace glimtor
