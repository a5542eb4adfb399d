#pragma once

#include <algorithm>

#include "engine/render/sprite.h"
#include "game/common/boost_type.h"
#include "game/common/common.h"
#include "game/common/countdown.h"
#include "game/common/keys.h"
#include "game/common/reward_game_levels.h"
#include "game/common/save_repair.h"
#include "game/common/stored_int.h"
#include "game/progress/life_refill.h"

namespace glimtor {

struct LevelReachedEventArgs;

/// The length of a super sale.
inline constexpr int kSuperSaleSeconds = 6 * 3600;
/// The day of a crown streak.
inline constexpr double kStreakSeconds = 24 * 3600;
/// The lucky wheel's rest between spins, and a subscriber's.
inline constexpr int kWheelRestSeconds = 600;
inline constexpr int kSubscriberWheelRestSeconds = 300;

/// The player's lives, coins, booster stocks and countdowns. Every scene but "menu" carries one, which runs
/// the countdowns, refills the lives and ends unlimited lives, whatever labels there are.
class InitScript final : public Behaviour {
 public:
  using GameStateEvents = Event<>;

  static constexpr int CapOfLife = kMostLives;
  static constexpr int BuyLife = 2;

  static inline Ref<InitScript> Instance;
  static constexpr StoredInt Lifes{key::kLifes};
  static constexpr StoredInt Gems{key::kGems};
  /// The level last chosen on a map.
  static inline PerLaunch<int> openLevel;
  /// This run is the first launch.
  static inline PerLaunch<bool> FirstTime;
  static inline PerLaunch<bool> sound;
  static inline PerLaunch<bool> music;
  static inline PerLaunch<Sprite> profilePic;
  /// What the lucky wheel's rest countdown last showed.
  static inline PerLaunch<std::string> timeForReps;
  /// A logged-in player has chosen a level that they have won before.
  static inline GameStateEvents OnMenuPlay;

  /// The next life.
  static inline Countdown RestLifeTimer{"RestLifeTimer", "DateOfExit", kSecondsPerLife};
  /// The super sale.
  static inline Countdown RestLifeTimer2{"RestLifeTimer2", "DateOfExit2", kSuperSaleSeconds};
  /// Unlimited lives: see unlimited_lives.h.
  static inline Countdown RestLifeTimer3{"RestLifeTimer3", "DateOfExit3"};
  /// The reward game's window.
  static inline Countdown RestLifeTimer4{"RestLifeTimer4", "DateOfExit4", kRewardGameSeconds};
  static inline Countdown RestLifeTimerCrown{"RestLifeTimerCrown", "DateOfExitCrown", kStreakSeconds};
  /// The lucky wheel's rest. It stops by itself.
  static inline Countdown RestLifeTimerLucky{"RestLifeTimerLucky", "DateOfExitLucky", kWheelRestSeconds};

  /// Does nothing when no life is left.
  void SpendLife(int count);
  /// Up to the cap.
  void AddLife(int count);
  int GetLife();
  void RestoreLifes();
  void Restore5Lifes();

  /// Stops only where the count would overflow.
  void AddGems(int count) { Gems = static_cast<int>(std::min<long long>(0LL + Gems + count, kMostCoins)); }
  /// The caller tests the balance.
  void SpendGems(int count) { Gems -= count; }
  void ResetGems() { Gems = 0; }

  // Boosters (init_script_boosts.cpp).

  /// `count` is the new stock. The caller tests the balance.
  void BuyBoost(BoostType type, int price, int count);
  /// Reads the stocks again, and in a level sets their buttons.
  void ReloadBoosts();
  /// Lowering the stored stock of a colour ball or a fire ball is left to the caller.
  void SpendBoost(BoostType type);

  // On a map (init_script_map.cpp).

  void OnLevelClicked(LevelReachedEventArgs args);

  int FiveBallsBoost = 0;
  int ColorBallBoost = 0;
  int FireBallBoost = 0;
  /// A booster is in the launcher.
  bool BoostActivated = false;

 private:
  int Order() const override;
  void Wake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnAppPause() override;
  void OnAppResume() override { FollowClock(); }
  void OnAppQuit() override;

  void GrantFirstLaunch();
  void FollowClock();
  void RefillLives(double secondsPassed);
  void PayRewardedCoin();
  void ShowBoughtBoost(BoostType type);
  void OnBackKey();

  bool livesWereFull_ = false;
};

}  // namespace glimtor
