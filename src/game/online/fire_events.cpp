/*
 * Brings the analytics service up and sends the game's events to it. Start-up is a chain of
 * callbacks: `Start` checks the dependencies, `OnDependenciesChecked` switches collection on and
 * schedules `Fetch`, and `OnFetched` activates the remote configuration. The static event methods
 * stand apart from this chain: each goes through `Send`, which sets the shared level parameters
 * among the event's own, and none of them consults `IsReady`.
 */
#include "game/online/fire_events.h"

#include "engine/core/mailbox.h"
#include "game/common/boost_type.h"
#include "game/common/keys.h"
#include "game/common/saved_game.h"
#include "services/services.h"

namespace glimtor {
namespace {

using namespace services;
using namespace services::analytics;

constexpr int kShortestSession = 10;
constexpr int kSessionTimeout = 30 * 60;
constexpr float kFetchDelay = 0.1f;

// One shape for two tables: `name` is an event's name in the first and the label of a log line in
// the second. Both tables hold the same six keys in different orders, so a new balance needs an
// entry in each.
struct Balance {
  const char* name;
  std::string_view key;
};

/// The events, in the order they are sent.
constexpr Balance kBalanceEvents[] = {
    {"EventGemsBalance", key::kGems},
    {"EventColorballBalance", key::kColorBallBoost},
    {"EventFireballBalance", key::kFireBallBoost},
    {"EventAimBalance", NameOf(BoostType::AimBoost)},
    {"EventTrippleBalance", NameOf(BoostType::ExtraSwitchBallsBoost)},
    {"EventLivesBalance", key::kLifes},
};
/// The log's lines, in the order they are written before the events go.
constexpr Balance kBalanceLines[] = {
    {"Lifes: ", key::kLifes},
    {"Get boost colorball: ", key::kColorBallBoost},
    {"Get boost fireball: ", key::kFireBallBoost},
    {"Get boost Aim: ", NameOf(BoostType::AimBoost)},
    {"Get boost Tripple: ", NameOf(BoostType::ExtraSwitchBallsBoost)},
    {"Gems: ", key::kGems},
};

// 0 stands for no reward game. `Send` passes this number under "ParameterLevelName".
int RewardGameInPlay() { return InRewardGame() ? RewardGameNumber() : 0; }

/// The level's context goes between the parameters that lead and those that follow.
void Send(const std::string& event, Parameters leading, const Parameters& following,
          int level = ChosenLevel()) {
  // `leading` is taken by value because it is extended here and then moved into the call. For
  // `AnalyticsLevelDesign` the order comes out as action, reward game number, level, value.
  leading.push_back({"ParameterLevelName", RewardGameInPlay()});
  leading.push_back({kParameterLevel, level});
  leading.insert(leading.end(), following.begin(), following.end());
  Analytics().LogEvent(event, std::move(leading));
}

}  // namespace

// `Instance` is empty until `Start` has run, hence the first test. This tells only that the
// dependencies are there; whether the configuration has arrived is in `fetchCompleted`.
bool FireEvents::IsReady() { return Instance && Instance->dependencyStatus == DependencyStatus::kAvailable; }

void FireEvents::Start() {
  // A later instance stops here, so the dependency check and the fetch are not begun a second
  // time.
  if (!KeepFirst(Instance, this)) return;
  Analytics().CheckDependencies({this, &FireEvents::OnDependenciesChecked});
}

void FireEvents::OnDependenciesChecked(DependencyStatus status) {
  dependencyStatus = status;
  // On failure the chain ends: collection is not enabled, no fetch is scheduled and
  // `fetchCompleted` stays false.
  if (status != DependencyStatus::kAvailable) {
    return LogError("Could not resolve the dependencies of the analytics service: UnavailableOther");
  }
  Log("Enabling data collection.");
  Analytics().SetCollectionEnabled(true);
  Log("Set user properties.");
  Analytics().SetUserProperty(kPropertySignUpMethod, "Google");
  Analytics().SetSessionLimits(kShortestSession, kSessionTimeout);
  // Posted and not called directly, because this method runs on the service's worker thread and
  // `Fetch` is not one of those that do.
  PostAfter(kFetchDelay, Action(this, &FireEvents::Fetch));
}

void FireEvents::Fetch() {
  Log("Fetching data...");
  Analytics().FetchConfig(0, {this, &FireEvents::OnFetched});
}

void FireEvents::OnFetched(FetchOutcome outcome) {
  // The outcome is only logged. What happens next depends on the status of the last fetch, read
  // below.
  if (outcome == FetchOutcome::kCancelled) Log("Fetch canceled.");
  if (outcome == FetchOutcome::kFaulted) Log("Fetch encountered an error.");
  if (outcome == FetchOutcome::kCompleted) Log("Fetch completed successfully!");

  const FetchInfo fetch = Analytics().LastFetch();
  switch (fetch.status) {
    case FetchStatus::kPending:
      return Log("Latest Fetch call still pending.");
    case FetchStatus::kThrottled:
      return Log("Fetch throttled until {}", fetch.throttled_until.ToIso());
    case FetchStatus::kFailure:
      return Log("Fetch failed for unknown reason");
    case FetchStatus::kSuccess:
      // Activation comes before the flag, so whoever polls `fetchCompleted` and sees true finds
      // the new values in force. The other three cases return and leave the flag as it was.
      Analytics().ActivateFetched();
      Log("Remote data loaded and ready (last fetch time {0}).", fetch.fetch_time.ToIso());
      fetchCompleted = true;
  }
}

void FireEvents::AnalyticsLevelDesign(std::string_view LevelAction, int Value) {
  Log("LevelAction : {} LevelName : {} Level : {} Value : {}", LevelAction, RewardGameInPlay(), ChosenLevel(),
      Value);
  Send("EventLevelDesign", {{"ParameterLevelAction", std::string(LevelAction)}}, {{kParameterValue, Value}});
}

void FireEvents::AnalyticsBalances() {
  for (const auto& [label, key] : kBalanceLines) Log("{}{}", label, Prefs().GetInt(key));
  for (const auto& [event, key] : kBalanceEvents) Send(event, {}, {{kParameterValue, Prefs().GetInt(key)}});
}

void FireEvents::AnalyticsLevelStart() {
  // A level start therefore sends seven events: the six balances, then the start itself.
  AnalyticsBalances();
  Send(kEventLevelStart, {}, {});
}

void FireEvents::AnalyticsLevelEnd() { Send(kEventLevelEnd, {}, {}); }

void FireEvents::AnalyticsSpendGems(std::string_view ItemName, int Value) {
  Send(kEventSpendVirtualCurrency, {},
       {{kParameterItemName, std::string(ItemName)}, {kParameterValue, Value}});
}

void FireEvents::AnalyticsEarnGems(std::string_view ItemName, int Level, int Value) {
  // The caller's level replaces the default `ChosenLevel()`, so gems can be booked to a level
  // other than the chosen one. The reward game number is still the current one.
  Send(kEventEarnVirtualCurrency, {}, {{kParameterItemName, std::string(ItemName)}, {kParameterValue, Value}},
       Level);
}

void FireEvents::AnalyticsMonetization(std::string_view AdType) {
  Send("EventMonetization", {{"ParameterAdType", std::string(AdType)}}, {});
}

void FireEvents::AnalyticsEcommercePurchase(std::string_view ItemId, double Price) {
  // The currency is fixed and the price is passed on unconverted, so callers must hand in dollars.
  Send(kEventEcommercePurchase, {},
       {{kParameterItemId, std::string(ItemId)}, {kParameterCurrency, "USD"}, {kParameterPrice, Price}});
}

std::string FireEvents::RemoteConfigGetValue(const std::string& key) { return Analytics().ConfigValue(key); }

bool FireEvents::CheckInternetReachability() { return Device().IsOnline(); }

}  // namespace glimtor
