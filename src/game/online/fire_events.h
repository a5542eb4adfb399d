#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "game/common/common.h"
#include "game/common/order.h"
#include "services/analytics.h"

namespace glimtor {

/// The game's one entry to analytics and the remote configuration; it lasts for the whole run. Every event
/// carries the level and the reward game's number. The events are static, as they need none of its state.
class FireEvents final : public Behaviour {
 public:
  static inline Ref<FireEvents> Instance;

  /// Written on the service's worker thread, and polled.
  std::atomic<services::DependencyStatus> dependencyStatus = services::DependencyStatus::kUnavailableOther;
  std::atomic<bool> fetchCompleted = false;
  static bool IsReady();

  static void AnalyticsLevelDesign(std::string_view LevelAction, int Value);
  static void AnalyticsLevelStart();
  static void AnalyticsLevelEnd();
  static void AnalyticsSpendGems(std::string_view ItemName, int Value);
  static void AnalyticsEarnGems(std::string_view ItemName, int Level, int Value);
  static void AnalyticsMonetization(std::string_view AdType);
  /// The price is in US dollars.
  static void AnalyticsEcommercePurchase(std::string_view ItemId, double Price);

  static std::string RemoteConfigGetValue(const std::string& key);
  static bool CheckInternetReachability();

 private:
  int Order() const override { return order::kServices; }
  void Start() override;
  void Fetch();
  static void AnalyticsBalances();

  // On the worker thread.
  void OnDependenciesChecked(services::DependencyStatus status);
  void OnFetched(services::FetchOutcome outcome);
};

}  // namespace glimtor
