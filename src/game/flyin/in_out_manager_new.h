#pragma once

#include <vector>

#include "game/common/common.h"

namespace glimtor {

struct RewardKind;

/// What one run of the fly-in carries, and how. The scales are in per cent; the defaults are the store's.
struct RewardBag {
  Vec2 startingPos;
  int gem = 0;
  /// Only shown.
  int life = 0;
  /// In minutes.
  int unlimitedLife = 0;
  /// Colour balls.
  int hand = 0;
  /// Fire balls.
  int bomb = 0;
  /// Only shown.
  int colorfulBomb = 0;
  /// With one, the icons fly to the coin shop's counters.
  std::string shopName;
  float startingScale = 30;
  float finalScale = 150;
  /// Of the flight to the middle of the screen, or into a slot; 0 for none.
  float scaleTime = 0.5f;
  /// Of the flight to the counter; with 0 there is none, and nothing is paid.
  float positionTime = 0.5f;
  /// Flies in place of a new icon.
  Node movedObject;
  float rotation = 0;
  bool topBarActive = false;
  /// Icons that start in the middle of the screen are taken out of it; others are put into it.
  Node targetPosition;
  /// The children of `targetPosition` are slots, one for each kind.
  bool bigGift = false;
};

/// The fly-in that credits each reward as its icon lands; every scene but "menu" has one. Its entries put
/// their whole grant on the record of owed rewards in their first step, so the caller only starts them:
///
///     flyIn->Run(flyIn->ShopInout(100, 2, "Medium"));
///
/// As it wakes it pays what an earlier scene or launch left owing.
class InOutManagerNew final : public Behaviour {
 public:
  static inline Ref<InOutManagerNew> instance;

  // The entries (purchase_fly_ins.cpp). `unlimitedLife` is in hours.

  Task ShopInout(int gem, int unlimitedLife, std::string shopName);
  Task BannerInout(int gem, int unlimitedLife, int hand, int bomb, std::string shopName);
  Task SubscritionGift();
  Task SubscripitionDailyLifeGift();

  /// Flies the kinds one after another, and pays each out of the owed rewards.
  Task MainInoutFunction(RewardBag bag);

  /// While a purchase flies in from the coin shop, or the subscription's gift: the icons rest in the
  /// middle of the screen, over the window that it came from, which gives way until they have landed.
  bool FliesAPurchase() const { return purchases_ > 0; }

  /// Lies over everything, and stands in wherever the counters that a bag asks for are not to be seen.
  Node topBar;
  Node gemTopBar, lifeTopBar, lifeUnlimitedTopBar;
  Node gemTopBarStatic, lifeTopBarStatic, lifeUnlimitedTopBarStatic;
  Node gemShopGemBar, gemShopLifeBar, gemShopUnlimitedLifeBar;
  Node bottomBar;
  Node handBottomBar, bombBottomBar, colorfulBottomBar;

 private:
  void Wake() override;

  Task FlyPortions(RewardBag bag, int portions, Vec2 firstStart);
  Task FlyToCounter(RewardBag bag, const RewardKind* kind, Node icon);
  Node ShowCounter(const RewardBag& bag, const RewardKind& kind);
  /// Shows what landed on the counter; with one already there, the two are shown as one sum.
  Task Burst(Node counter, int amount, bool isTime);

  /// The runs share the bars, which the last of them hides.
  int runs_ = 0;
  int purchases_ = 0;
  /// Counts a purchase's task in `purchases_` for as long as the task lives, however it ends.
  class PurchaseHold;
  struct ShownBurst {
    Node counter;
    Node burst;
    int amount = 0;
  };
  std::vector<ShownBurst> bursts_;
};

}  // namespace glimtor
