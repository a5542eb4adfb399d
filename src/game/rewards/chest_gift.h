#pragma once

#include <vector>

#include "game/common/common.h"
#include "game/common/gift.h"

namespace glimtor {

enum class GiftSource { kNone, kStarBank, kLevelBox, kLuckyWheel };

/// "Canvas/Claimscreen", where a chest is opened and its gift claimed, once or doubled. The gift is on the
/// record of owed rewards from the moment it is handed over, so its source can count it as given.
class ChestGift final : public Behaviour {
 public:
  /// Set once the screen has been shown.
  static inline Ref<ChestGift> Instance;

  /// Draws a gift from the pool and puts the screen in front of the queue with it.
  static void HandOut(GiftSource source);
  /// Prepares the screen; the caller queues it.
  void OpenChestGift(const Gift& contents, GiftSource chestNo);

  void openChest();
  void Claim();
  void WatchDoubleVideo();
  /// The video has played to its end.
  void DoubleClaim();
  /// Reports the gift's coins.
  void ChestEvents();
  void OpenMenuPlay();

  /// The items that come out of the chest.
  std::vector<Node> reward1;
  /// Each has the closed chest as its first child and the opened one as its second. The first two are named
  /// after each other's source.
  Node starBankChest, levelBoxChest, luckySpinChest;
  Node rewardedVideo;

  GiftSource chestNoGeneric = GiftSource::kNone;
  Gift gift;

 private:
  void OnEnable() override;

  Node ChestOf(GiftSource source) const;
  void HideChestsAndClaims();
  void ShowBackdrop(bool shown);
  Task OfferClaims();

  TaskHandle reveal_;
};

}  // namespace glimtor
