/*
 * Records analytics events and plays the part of a remote configuration server. A fetch builds a
 * set of values in `fetched_`, and they reach `ConfigValue` only after `ActivateFetched` copies
 * them to `active_`. The completions of the dependency check and of a fetch run on a worker
 * thread. The collection switch holds back what passes through `LogEvent`, but not the engine's
 * events or the session limits.
 */
#include "services/local/local_analytics.h"

#include <future>

#include "engine/core/clock.h"
#include "engine/storage/settings.h"

namespace services::local {

// The main thread waits for the worker, so nothing races and the frame is the same in every run.
void LocalAnalytics::OnWorker(std::function<void()> work) {
  // `get` blocks until the work ends and rethrows what it threw. Work that waits for the main
  // thread would therefore never finish.
  Later([work = std::move(work)] { std::async(std::launch::async, work).get(); });
}

void LocalAnalytics::CheckDependencies(engine::Callback<void(DependencyStatus)> completion) {
  OnWorker([completion = std::move(completion)] { completion(DependencyStatus::kAvailable); });
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
  LogEvent("set_user_property", {{name, value}});
}

void LocalAnalytics::SetSessionLimits(int minimum_seconds, int timeout_seconds) {
  Note("set_session_limits", {{"minimum_seconds", minimum_seconds}, {"timeout_seconds", timeout_seconds}});
}

void LocalAnalytics::LogEvent(const std::string& name, Parameters parameters) {
  if (collecting_) Report(name, std::move(parameters));
}

void LocalAnalytics::FetchConfig(int cache_seconds, engine::Callback<void(FetchOutcome)> completion) {
  OnWorker([this, cache_seconds, completion = std::move(completion)] { completion(Fetch(cache_seconds)); });
}

FetchOutcome LocalAnalytics::Fetch(int cache_seconds) {
  engine::DateTime now = engine::WallClock();
  // With 3600 seconds, a call 3599 seconds after the last success completes without reading
  // anything, even offline; at 3600 it reads again. A value of 0 skips this shortcut.
  if (cache_seconds > 0 && last_fetch_.status == FetchStatus::kSuccess &&
      now.SecondsSince(last_fetch_.fetch_time) < cache_seconds) {
    return FetchOutcome::kCompleted;
  }
  if (!context_.conditions.online) {
    // Only the status changes: the values and time of the last success stay, but the next call
    // cannot take the shortcut above.
    last_fetch_.status = FetchStatus::kFailure;
    return FetchOutcome::kFaulted;
  }
  fetched_ = ServedValues();
  last_fetch_ = {.status = FetchStatus::kSuccess, .fetch_time = now};
  return FetchOutcome::kCompleted;
}

LocalAnalytics::Values LocalAnalytics::ServedValues() const {
  Values values = context_.conditions.config;
  for (const std::string& key : context_.settings.Keys("remote_config")) {
    // A value that is no text is served as its JSON.
    std::string path = "remote_config." + key;
    // `try_emplace` leaves existing keys alone, so the conditions win over the settings.
    values.try_emplace(key, context_.settings.GetString(path, context_.settings.GetJson(path)));
  }
  return values;
}

std::string LocalAnalytics::ConfigValue(const std::string& key) const {
  auto found = active_.find(key);
  return found == active_.end() ? "" : found->second;
}

void LocalAnalytics::EngineEvent(const std::string& name, Parameters parameters) {
  Keep({"engine", name, std::move(parameters)});
}

void LocalAnalytics::EngineLevelEvent(LevelEvent event, const std::string& level_name, int level_index,
                                      Parameters parameters) {
  // In the order of `LevelEvent`: `kFail` is 2 and gives "level_fail".
  constexpr const char* kNames[] = {"level_start", "level_complete", "level_fail", "level_quit"};
  parameters.insert(parameters.begin(), {{"level_name", level_name}, {"level_index", level_index}});
  EngineEvent(kNames[static_cast<int>(event)], std::move(parameters));
}

}  // namespace services::local
