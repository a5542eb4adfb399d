#include "engine/media/loopback_server.h"
#include "engine/storage/app_files.h"
#include "game/online/cross_promo_manager.h"
#include "game/online/promo_slots.h"
#include "game/ui/windows_manager.h"
#include "journeys/online/online_journey.h"

namespace glimtor {
namespace {

using namespace testing;
using Promotion = OnlineJourney;

std::string Serving(const std::string& body) {
  return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

std::string Listing(const std::vector<std::string>& urls) {
  std::vector<std::string> entries;
  for (const std::string& url : urls) {
    entries.push_back(fmt::format(R"({{"videoUrl":"{}","marketUrl":"https://store.example.com/{}"}})", url,
                                  entries.size()));
  }
  return R"({"CrossPromo":[)" + engine::Join(entries, ",") + "]}";
}

TEST_F(Promotion, BadVideosAreSkippedAndTheStoreLinkIsThatOfTheOneShowing) {
  const std::string video = Serving(*AppFiles(TestData("")).Read("red_green_blue.mp4"));
  LoopbackServer broken(Serving("no video")), first(video), second(video);
  Player player;
  player.HasWonLevels(32);
  player.Service(
      {"config", "crossPromo", Listing({broken.Url(), first.Url(), "file:///etc/hostname", second.Url()})});
  player.Start("map");
  ArriveOnMap(player);
  EXPECT_THAT(CrossPromoManager::Instance->playList, ElementsAre(1, 3));
  EXPECT_FALSE(Files().Exists("movie0.mp4"));
  EXPECT_FALSE(promo::IsLoaded(0));

  player.Press("Cross2");
  player.Press("Frame2");
  player.Press("CrossMainWindow/Cross/Market");
  EXPECT_THAT(Sent(player, "open_link"), ElementsAre(HasSubstr("store.example.com/3")));
  player.Press("CrossMainWindow/Cross/Close");

  // The servers have answered their one request, so this can only come from the disk.
  player.Service({"config", "crossPromo", Listing({second.Url()})});
  player.Relaunch("map");
  player.Until("Cross2");
  EXPECT_THAT(CrossPromoManager::Instance->playList, ElementsAre(3));

  Prefs().SetString("CurrentVersion", "older");
  promo::CheckVersion();
  EXPECT_FALSE(Files().Exists("movie3.mp4"));
  EXPECT_THAT(promo::MatchSlots({{second.Url(), ""}}), ElementsAre(0));
}

TEST_F(Promotion, MalformedListsGiveNothing) {
  for (const char* json : {"{", "[]", R"({"CrossPromo":3})", R"({"CrossPromo":[1,{"videoUrl":2}]})"})
    EXPECT_THAT(promo::Parse(json), IsEmpty()) << json;
}

TEST_F(Promotion, PanelsLeadToTheSiblingGames) {
  Player player;
  player.HasWonLevels(12);
  player.Start("map");
  ArriveOnMap(player);
  EXPECT_FALSE(player.Sees("Cross2"));
  InCanvas("NewLevels")->Show();
  player.Press("CrossPromoNewLevels");
  player.Press("Tabs/Zorplet");
  player.Press("CrossPromo/Image/Market");
  EXPECT_THAT(Sent(player, "open_link"), ElementsAre(HasSubstr("/wc7s7a9?campaign=Zorplet_Cross_Promo")));
  CloseAllPopups(player);
  QueuePopup("NewLevels2", DontWait);
  player.Press("MoreGames");
  player.Press("Market");
  EXPECT_THAT(Sent(player, "open_link"), SizeIs(1));
}

}  // namespace
}  // namespace glimtor
