/*
 * Holds the state behind event recording and remote configuration: a collection switch, the
 * outcome of the last fetch and two sets of values. A fetch writes one set and readers see the
 * other, so no value changes under the game until it activates the fetch.
 */
#pragma once

#include <map>

#include "services/analytics.h"
#include "services/local/local_service.h"

namespace services::local {

/// Keeps events in a table, and serves "remote_config" of the settings as the remote configuration.
class LocalAnalytics final : public AnalyticsService, public LocalService {
 public:
  explicit LocalAnalytics(const Context& context) : LocalService(context, "analytics") {}

  void CheckDependencies(engine::Callback<void(DependencyStatus)> completion) override;
  void SetCollectionEnabled(bool enabled) override { collecting_ = enabled; }
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void SetSessionLimits(int minimum_seconds, int timeout_seconds) override;
  void LogEvent(const std::string& name, Parameters parameters) override;
  void FetchConfig(int cache_seconds, engine::Callback<void(FetchOutcome)> completion) override;
  FetchInfo LastFetch() const override { return last_fetch_; }
  // Copies rather than moves, so activating again gives the same values.
  void ActivateFetched() override { active_ = fetched_; }
  std::string ConfigValue(const std::string& key) const override;
  void EngineEvent(const std::string& name, Parameters parameters) override;
  void EngineLevelEvent(LevelEvent event, const std::string& level_name, int level_index,
                        Parameters parameters) override;

 private:
  using Values = std::map<std::string, std::string>;

  void OnWorker(std::function<void()> work);
  FetchOutcome Fetch(int cache_seconds);
  Values ServedValues() const;

  bool collecting_ = true;
  // A fetch answered from the cache leaves this as it was.
  FetchInfo last_fetch_;
  // Replaced as a whole by a successful read, so a key that is no longer served disappears.
  Values fetched_;
  Values active_;
};

}  // namespace services::local
