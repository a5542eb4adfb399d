/*
 * Covers what the phone itself offers: notifications, links, the language, simulated conditions
 * and the global accessors. Time is moved by hand with Away, and the held sheets and the phone's
 * list of opened links record what the player would have seen. Failures have to come back as
 * answers or exceptions, because the fixture also fails a test that leaves a fault behind.
 */
#include <fstream>

#include "services/phone.h"

namespace services::local {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using LocalDeviceTest = ServicesTest;

TEST_F(LocalDeviceTest, NotificationsComeDueOnceUnlessCancelledOrReplaced) {
  phone->notifications.Schedule(1, {.title = "replaced"}, 1min);
  // The same id replaces the earlier notification: this one is due after 900 seconds, and the one
  // due after 60 must not appear.
  phone->notifications.Schedule(1, {.title = "life"}, 15min);
  phone->notifications.Schedule(4, {.title = "cancelled"}, 2min);
  phone->notifications.Schedule(3, {.title = "month"}, 720h);
  phone->notifications.Cancel(4);
  // Ends 10 seconds before the 900 are up; the next call covers the rest.
  Away(890);
  EXPECT_THAT(phone.sheets.banners, IsEmpty());
  Away(10);
  EXPECT_THAT(phone.sheets.banners, ElementsAre("life"));

  phone.local.Stop();
  // 720 hours pass while the services are stopped. The first launch catches up on the
  // notification, and the second must not show it again.
  Away(720 * 3600);
  for (int launch = 0; launch < 2; ++launch) {
    phone.Relaunch();
    RunFrames();
  }
  EXPECT_THAT(phone.sheets.banners, ElementsAre("life", "month"));
}

TEST_F(LocalDeviceTest, OpensOnlyWebAndMarketAddressesAndSaysWhichItOpened) {
  std::vector<std::string> answers;
  const auto open = [&](const std::string& address) {
    phone->device.OpenLink(address, [&answers](const Status& opened) { answers.push_back(opened.error); });
  };
  // Two of these eight open, the last two: the scheme may be in capitals, but a leading space, a
  // line break or something that looks like a command option is refused.
  for (const char* address :
       {"file:///etc/passwd", "javascript:alert(1)", "--help", "", " https://example.com",
        "https://example.com/a\nb", "HTTPS://example.com", "market://details?id=a"}) {
    open(address);
  }
  open(phone->device.Link("missing"));
  open(phone->device.Link("privacy"));
  // Even a refusal is answered in a later frame, not inside the call.
  EXPECT_THAT(answers, IsEmpty());
  RunFrames();
  EXPECT_THAT(phone.opened_links, ElementsAre("HTTPS://example.com", "market://details?id=a",
                                              "https://www.example.com/policy/glimtor.html"));
  // An empty error means success: two addresses from the list and the privacy link. The total is 8
  // + 2 = 10 answers, one for each call.
  EXPECT_EQ(std::ranges::count(answers, ""), 3);
  EXPECT_EQ(answers.size(), 10);
}

TEST_F(LocalDeviceTest, NamesTheLanguageOfALocale) {
  // The script outranks the region, so "zh_Hans_HK" is not traditional. "arn" must be compared as
  // a whole, since its first two letters are the code of another language.
  for (auto [locale, language] : {std::pair{"tr_TR.UTF-8", "Turkish"},
                                  {"pt-BR", "Portuguese"},
                                  {"zh", "Chinese"},
                                  {"zh_Hans_HK", "Chinese"},
                                  {"zh_TW", "ChineseTraditional"},
                                  {"arn_CL", "Unknown"},
                                  {"", "Unknown"}}) {
    EXPECT_EQ(Phone(root / "other", locale)->device.Language(), language) << locale;
  }
}

TEST_F(LocalDeviceTest, UnknownConditionsAreRefused) {
  using Words = std::vector<std::string>;
  for (const Words& words : {Words{}, Words{"network"}, Words{"network", "maybe"}, Words{"currency", "euro"},
                             Words{"config", "key"}, Words{"subscription", "start"}}) {
    EXPECT_THROW(phone.local.Configure(words), std::invalid_argument);
  }
  // The refused "network maybe" has left the connection as it was.
  EXPECT_TRUE(phone->device.IsOnline());
}

TEST_F(LocalDeviceTest, AnUnusableServicesFolderFailsCallsAndNothingElse) {
  // The phone is already running, so this relies on the shared folder not being made before a call
  // needs it.
  std::ofstream(root / "shared") << "a file in the folder's place";
  EXPECT_NE(phone.LogIn("Ada").error, "");
  EXPECT_FALSE(phone.LogInToBackend());
}

TEST_F(LocalDeviceTest, TheAccessorsWorkOnlyWhileInstalled) {
  {
    Installation installed(*phone.bundle);
    EXPECT_EQ(&Device(), &phone->device);
  }
  EXPECT_THROW(Device(), std::logic_error);
}

}  // namespace
}  // namespace services::local
