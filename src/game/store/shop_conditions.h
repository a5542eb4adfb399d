#pragma once

#include <array>

#include "game/common/common.h"
#include "game/store/packs.h"

namespace glimtor {

/// On the coin shop "GemsShop": each time that it opens it shows the goods of the player's spend tier.
class ShopConditions final : public Behaviour {
 public:
  static inline Ref<ShopConditions> Instance;

  /// One coin for a video.
  void ShowRewarded();

  // By spend tier.
  std::array<Node, kTopSpendTier + 1> Shops;
  std::array<Node, kTopSpendTier + 1> Banners;
  Node RestoreButton;

 private:
  void Wake() override;
  void OnEnable() override;
  void OnDisable() override { ShowTier(-1); }
  void ShowTier(int tier);
  Node VideoButton() const { return Self()->Child("Image/RewardedAds"); }
};

}  // namespace glimtor
