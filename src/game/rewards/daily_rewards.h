#pragma once

// The lucky wheel's prizes, its rest and its big gift. The wheel itself is `DailyRewardsInterface`.

#include <vector>

#include "game/flyin/owed_rewards.h"
#include "game/progress/life_counters.h"

namespace engine {
class Animator;
}

namespace glimtor {

inline constexpr int kWheelSectors = 12;
/// So many video spins earn the big gift.
inline constexpr int kSpinsPerBigGift = 5;

/// Coins or unlimited lives; nothing for a number that is no sector.
Goods WheelPrize(int award);

/// On an object of its own, since its work goes on after the popup has closed.
class DailyRewards final : public Behaviour {
 public:
  /// Empty outside the main map.
  static inline Ref<DailyRewards> instance;

  /// Pays the prize, which has been owed since the spin, and starts the rest.
  void ClaimPrize(int award);
  /// The video has paid for a spin: from this frame on its prize is owed and its claim is due.
  static void Spun(const Goods& prize);
  static void TestLuckyWheelBigGift();

  Node LuckyWheelTutorial;

 private:
  void Wake() override { instance = this; }
  void Start() override;

  void StartRest();
  void ClaimAction();
};

/// What is left of the wheel's rest; empty when it is ready.
class DailyRewardTimer final : public NumberLabel {
 public:
  /// Shown while the wheel rests.
  Node greenBG;
  // Only the map's button has these.
  Node warning;
  Ref<Animator> LuckyWheelMapButtonWheel;

 private:
  int Number() const override;
  void Write(Text& text, int seconds) const override;
};

/// One light for each video spin since the last big gift.
class BigGiftBar final : public Behaviour {
 public:
  std::vector<Node> barCount;

 private:
  void LateUpdate() override;
};

}  // namespace glimtor
