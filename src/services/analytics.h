#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "services/parameters.h"

namespace services {

/// The names that the analytics service defines itself.
namespace analytics {
inline constexpr char kEventLevelStart[] = "level_start";
inline constexpr char kEventLevelEnd[] = "level_end";
inline constexpr char kEventSpendVirtualCurrency[] = "spend_virtual_currency";
inline constexpr char kEventEarnVirtualCurrency[] = "earn_virtual_currency";
inline constexpr char kEventEcommercePurchase[] = "ecommerce_purchase";
inline constexpr char kParameterLevel[] = "level";
inline constexpr char kParameterValue[] = "value";
inline constexpr char kParameterItemName[] = "item_name";
inline constexpr char kParameterItemId[] = "item_id";
inline constexpr char kParameterCurrency[] = "currency";
inline constexpr char kParameterPrice[] = "price";
inline constexpr char kPropertySignUpMethod[] = "sign_up_method";
}  // namespace analytics

enum class DependencyStatus { kAvailable = 0, kUnavailableOther = 7 };
enum class FetchOutcome { kCompleted, kCancelled, kFaulted };
enum class FetchStatus { kPending, kSuccess, kThrottled, kFailure };

struct FetchInfo {
  FetchStatus status = FetchStatus::kPending;
  engine::DateTime fetch_time;
  engine::DateTime throttled_until;
};

enum class LevelEvent { kStart, kComplete, kFail, kQuit };

/// Analytics with remote configuration, and the engine's own analytics.
///
/// The two completions arrive on a worker thread while the main thread waits for it. They may call
/// this service, log and set flags; anything else goes through `engine::Post`.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void CheckDependencies(engine::Callback<void(DependencyStatus)> completion) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
  virtual void SetSessionLimits(int minimum_seconds, int timeout_seconds) = 0;
  virtual void LogEvent(const std::string& name, Parameters parameters) = 0;

  virtual void FetchConfig(int cache_seconds, engine::Callback<void(FetchOutcome)> completion) = 0;
  virtual FetchInfo LastFetch() const = 0;
  virtual void ActivateFetched() = 0;
  /// Empty when no activated fetch holds the key.
  virtual std::string ConfigValue(const std::string& key) const = 0;

  virtual void EngineEvent(const std::string& name, Parameters parameters) = 0;
  virtual void EngineLevelEvent(LevelEvent event, const std::string& level_name, int level_index,
                                Parameters parameters) = 0;
};

}  // namespace services
