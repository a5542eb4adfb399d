/*
 * Checks the services that report to the outside: analytics, attribution, push tags and remote
 * configuration. Most tests make calls and then read the event list that the local services keep
 * instead of sending anything. The others look at which thread an answer comes from, at settings
 * laid over the standard ones, and at what a relaunch preserves.
 */
#include <thread>

#include "services/local/local_service.h"
#include "services/phone.h"

namespace services::local {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReportingTest : public ServicesTest {
 protected:
  // TakeEvents hands over each event once, so a second call returns just what has been logged
  // since.
  std::vector<std::string> Events() {
    std::vector<std::string> lines;
    for (const Event& event : phone.local.TakeEvents()) {
      lines.push_back(event.service + " " + event.name + " " + event.ParametersJson());
    }
    return lines;
  }
};

TEST_F(ReportingTest, EventsAreListedOnceWithTheirParametersInOrder) {
  // Parameters keep the order given, not the alphabetical one, and their type: the number 1 has no
  // quotes in the output, the text "1" has.
  phone->analytics.LogEvent("spend", {{"z", 1}, {"a", "1"}, {"price", 1.5}});
  phone->analytics.EngineLevelEvent(LevelEvent::kQuit, "Level", 7, {{"TOTAL STARS", 5}});
  phone->attribution.TrackRevenue("101_small", 1.99, "USD");
  // An event without an entry in the settings leaves no line in the list.
  phone->attribution.Track("no such event");
  phone->push.SendTag("Version", "1.0");
  // Affects the calls after it; what was logged before is still listed.
  phone->analytics.SetCollectionEnabled(false);
  phone->analytics.LogEvent("unwanted", {});
  // Read from the settings, so the test holds when the token is changed there.
  std::string token = phone.settings.GetString("attribution.events.101_small");
  EXPECT_THAT(
      Events(),
      ElementsAre(R"(analytics spend {"z":1,"a":"1","price":1.5})",
                  R"(engine level_quit {"level_name":"Level","level_index":7,"TOTAL STARS":5})",
                  R"(attribution 101_small {"token":")" + token + R"(","revenue":1.99,"currency":"USD"})",
                  R"(push tag {"Version":"1.0"})"));
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(ReportingTest, OnlyTheNewestEventsAreKept) {
  constexpr int kMost = LocalService::kMostKeptEvents;
  // Numbers run from 0 to kMost + 4. The five oldest, 0 to 4, have to go, which leaves 5 as the
  // smallest.
  for (int number = 0; number < kMost + 5; ++number) phone->analytics.LogEvent("e", {{"n", number}});
  EXPECT_EQ(Events().size(), size_t{kMost});
  engine::Database device(root / "first/device.db");
  // Taking the events has not deleted their rows, so they can still be counted here. The ->>
  // operator yields a number for a JSON number; compared as text, "10" would come before "5".
  auto row = device.Query("SELECT count(*), min(parameters ->> 'n') FROM events");
  ASSERT_TRUE(row.Next());
  EXPECT_EQ(row.Int(0), kMost);
  EXPECT_EQ(row.Int(1), 5);
}

TEST_F(ReportingTest, TheTwoCompletionsComeFromAWorkerInTheNextFrame) {
  std::vector<bool> on_worker;
  // The parameter is generic because the two calls answer with different types. The id of the
  // test's thread is stored when the lambda is made.
  auto note = [&, main = std::this_thread::get_id()](auto) {
    on_worker.push_back(std::this_thread::get_id() != main);
  };
  phone->analytics.CheckDependencies(note);
  phone->analytics.FetchConfig(0, note);
  EXPECT_THAT(on_worker, IsEmpty());
  RunFrames(1);
  // Read directly after a single frame, so that frame may not end before both workers have
  // answered.
  EXPECT_THAT(on_worker, ElementsAre(true, true));
}

TEST_F(ReportingTest, TheConfigurationCountsOnceFetchedAndActivated) {
  Phone set(root / "set", "en_US", R"({"remote_config": {"a": "1", "b": "2", "c": {"list": [3]}}})");
  AnalyticsService& analytics = set->analytics;
  auto fetch = [&] {
    // No callback is passed; the outcome is read from LastFetch once the frames have run.
    analytics.FetchConfig(0, {});
    RunFrames();
    return analytics.LastFetch().status;
  };
  set.local.Configure({"config", "b", "changed"});
  set.local.Configure({"network", "off"});
  EXPECT_EQ(fetch(), FetchStatus::kFailure);
  set.local.Configure({"network", "on"});
  EXPECT_EQ(fetch(), FetchStatus::kSuccess);
  // Fetched values stay invisible until they are activated, so a running game does not see them
  // change halfway.
  EXPECT_EQ(analytics.ConfigValue("a"), "");

  analytics.ActivateFetched();
  EXPECT_EQ(analytics.ConfigValue("a"), "1");
  EXPECT_EQ(analytics.ConfigValue("b"), "changed");
  // A value that is not text comes back as compact JSON.
  EXPECT_EQ(analytics.ConfigValue("c"), R"({"list":[3]})");
}

TEST_F(ReportingTest, AServerEventGoesOutOnlyWhereAnEndpointIsSet) {
  // Without an endpoint there is nothing to send, and that counts as success.
  EXPECT_TRUE(
      Await<Status>([&](auto done) { phone->attribution.PostServerEvent({{"s2s", "1"}}, std::move(done)); }));

  // A port on this machine where no server is expected, so the connection fails at once and
  // without a network.
  Phone set(root / "set", "en_US", R"({"attribution": {"endpoint": "http://127.0.0.1:1"}})");
  std::optional<Status> refused;
  set->attribution.PostServerEvent({{"s2s", "1"}}, [&](const Status& status) { refused = status; });
  // The request runs outside the simulated frames: Wait lets it finish, and Poll then delivers its
  // answer.
  set.web.Wait();
  set.web.Poll();
  EXPECT_NE(refused.value().error, "");
}

TEST_F(ReportingTest, EachDeviceKeepsAnAdvertisingIdOfItsOwn) {
  std::string id = phone->attribution.AdvertisingId();
  // This phone has another folder, and the id belongs to the folder: a relaunch in the same one
  // finds it again.
  EXPECT_NE(Phone(root / "other")->attribution.AdvertisingId(), id);
  phone.Relaunch();
  EXPECT_EQ(phone->attribution.AdvertisingId(), id);
}

}  // namespace
}  // namespace services::local
