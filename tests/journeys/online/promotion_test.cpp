/*
 * Follows cross promotion from the configured list of videos, through their download into numbered
 * slots, to the windows that play them and the store links they open. Loopback servers stand in
 * for the video hosts, and their addresses reach the game as the crossPromo config value. A slot
 * number ties things together: slot 3 is the file movie3.mp4 and an entry of playList. Other tests
 * cover the posters and panels for sibling games, which need no video. Links are checked by the
 * recorded open_link events.
 */
#include <sys/stat.h>

#include "drive/bot/bot.h"
#include "engine/media/loopback_server.h"
#include "engine/storage/app_files.h"
#include "game/level/game_play.h"
#include "game/online/cross_promo_manager.h"
#include "game/online/promo_slots.h"
#include "game/ui/animation_manager.h"
#include "game/ui/windows_manager.h"
#include "journeys/online/online_journey.h"
#include "support/in_level.h"
#include "support/window_of_frames.h"

namespace glimtor {
namespace {

using namespace testing;
using Promotion = OnlineJourney;

// The length is the string's own size, so a video containing zero bytes is sent whole.
std::string Serving(const std::string& body) {
  return fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
}

std::string Listing(const std::vector<std::string>& urls) {
  std::vector<std::string> entries;
  for (const std::string& url : urls) {
    // The size is read before the entry is added, so the first link ends in 0 and each link
    // carries its position in the list. That tells the tests whose link was opened.
    entries.push_back(fmt::format(R"({{"videoUrl":"{}","marketUrl":"https://store.example.com/{}"}})", url,
                                  entries.size()));
  }
  return R"({"CrossPromo":[)" + engine::Join(entries, ",") + "]}";
}

TEST_F(Promotion, BadVideosAreSkippedAndTheStoreLinkIsThatOfTheOneShowing) {
  const std::string video = Serving(*AppFiles(TestData("")).Read("red_green_blue.mp4", kAnyTestFile));
  // Declared before the player and so destroyed after it, which keeps the servers up for as long
  // as the game may ask them.
  LoopbackServer broken(Serving("no video")), first(video), second(video);
  Player player;
  player.HasWonLevels(32);
  player.Service(
      {"config", "crossPromo", Listing({broken.Url(), first.Url(), "file:///etc/hostname", second.Url()})});
  player.Start("map");
  ArriveOnMap(player);
  // Slot 0 got an answer that is no video and slot 2 has a file address, which leaves 1 and 3.
  EXPECT_THAT(CrossPromoManager::Instance->playList, ElementsAre(1, 3));
  EXPECT_FALSE(Files().Exists("movie0.mp4"));
  EXPECT_FALSE(promo::IsLoaded(0));

  player.Press("Cross2");
  // The second frame shows the second playable video, which is slot 3, so the link must end in 3.
  // Counting frames as slots would give another.
  player.Press("Frame2");
  player.Press("CrossMainWindow/Cross/Market");
  EXPECT_THAT(Sent(player, "open_link"), ElementsAre(HasSubstr("store.example.com/3")));
  player.Press("CrossMainWindow/Cross/Close");

  // The servers have answered their one request, so this can only come from the disk.
  player.Service({"config", "crossPromo", Listing({second.Url()})});
  player.Relaunch("map");
  player.Until("Cross2");
  // The video is now entry 0 of the list but keeps slot 3, because a slot is matched by its
  // address and its file is already there.
  EXPECT_THAT(CrossPromoManager::Instance->playList, ElementsAre(3));

  Prefs().SetString("CurrentVersion", "older");
  promo::CheckVersion();
  EXPECT_FALSE(Files().Exists("movie3.mp4"));
  // With the old videos gone, the same address starts again at slot 0.
  EXPECT_THAT(promo::MatchSlots({{second.Url(), ""}}), ElementsAre(0));
}

TEST_F(Promotion, ItsVideoHoldsInTheWindowAsEachFrameDrawnWhole) {
  const std::string video = Serving(*AppFiles(TestData("")).Read("red_green_blue.mp4", kAnyTestFile));
  LoopbackServer server(video);
  Player player;
  player.HasWonLevels(32);
  player.Service({"config", "crossPromo", Listing({server.Url()})});
  player.Start("map");
  ArriveOnMap(player);
  WindowOfFrames window(player);
  player.Press("Cross2");
  player.Press("Frame1");
  player.Wait(2);
  player.Press("CrossMainWindow/Cross/Close");
  // Frames drawn while the window closes are watched too.
  player.Wait(0.5);
  // Makes sure that enough frames were seen; no stale frame among none would prove nothing.
  EXPECT_GT(window.frames, 120);
  EXPECT_EQ(window.stale, 0) << "of " << window.frames << " frames";
}

TEST_F(Promotion, AChangeOfVersionDeletesOnlyTheGamesOwnVideos) {
  Player player;
  player.HasWonLevels(12);
  player.Start("map");
  ArriveOnMap(player);
  ASSERT_TRUE(Files().Write("purchases.db", "purchases and the login"));
  ASSERT_TRUE(Files().Write("movie1.mp4", "an old video"));
  Prefs().SetInt("DownloadedVideo", 1);
  // A stored path may name a file that is not a video. Deleting by these paths would lose the
  // purchases and miss movie1.mp4, whose stored path points elsewhere.
  Prefs().SetString("CrossVideoPath0", Files().Folder() + "/purchases.db");
  Prefs().SetString("CrossVideoPath1", "elsewhere.mp4");
  Prefs().SetString("CurrentVersion", "older");
  player.Relaunch("map");
  // The check runs some time after the launch; the changed version is the sign that it has.
  player.Await("the check of the version", [] { return Prefs().GetString("CurrentVersion") != "older"; });
  EXPECT_THAT(Files().Read("purchases.db", kAnyTestFile), Optional(std::string("purchases and the login")));
  EXPECT_FALSE(Files().Exists("movie1.mp4"));
  EXPECT_EQ(promo::VideoPath(0), "");
}

TEST_F(Promotion, AVideoThatIsNoLongerAPlainFileIsPassedOverWithoutWaiting) {
  LoopbackServer server(Serving(*AppFiles(TestData("")).Read("red_green_blue.mp4", kAnyTestFile)));
  Player player;
  player.HasWonLevels(32);
  player.Service({"config", "crossPromo", Listing({server.Url()})});
  player.Start("map");
  ArriveOnMap(player);
  ASSERT_TRUE(promo::IsLoaded(0));
  const std::string video = *Files().FullPath("movie0.mp4");
  // The path must be free first, as mkfifo fails on one that exists.
  std::filesystem::remove(video);
  // Opening a pipe for reading normally blocks until somebody writes to it, so a game that just
  // opened the file would hang at the relaunch.
  ASSERT_EQ(mkfifo(video.c_str(), 0600), 0);
  player.Relaunch("map");
  ArriveOnMap(player);
  EXPECT_THAT(CrossPromoManager::Instance->playList, IsEmpty());
  EXPECT_FALSE(player.Sees("Cross2"));
}

TEST_F(Promotion, MalformedListsGiveNothing) {
  // In turn: text cut short, a list at the top, a number in place of the list, and entries that
  // are a number or have a number as address.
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

void Pause(Player& player) {
  AnimationManager::OfCanvas()->ShowSettings(InCanvas("MenuSettings"));
  player.Wait(1);
}

TEST_F(Promotion, PauseShowsOnePosterWhileThereIsNoVideo) {
  InLevel player({"3 3 1"});
  for (int i = 0; i < 4; ++i) {
    Pause(player);
    EXPECT_THAT(ShownMatches("Mascot"), SizeIs(1));
    // Which game the poster shows is left open; the link must match the name read from it.
    const std::string game = engine::ToLower(player.Reads("Name"));
    player.Press("Market");
    EXPECT_THAT(Sent(player, "open_link"), ElementsAre(HasSubstr("apps/" + game)));
    player.Press("MenuSettings/Image/Continue");
    player.AwaitRest();
  }
}

TEST_F(Promotion, VideoComesAndGoesWithThePauseWindow) {
  LoopbackServer server(Serving(*AppFiles(TestData("")).Read("red_green_blue.mp4", kAnyTestFile)));
  InLevel player({"3 3 1"});
  player.Service({"config", "crossPromo", Listing({server.Url()})});
  // The config was set after the level had started, so the game is launched again with it.
  player.Relaunch("game");
  player.Await("the video", [] { return CrossPromoManager::Instance->buttonCanAppear; });
  player.AwaitRest();
  EXPECT_FALSE(player.Sees("CrossMainWindow"));
  // The empty entry stands for the Escape key, the others for buttons of the pause window.
  for (const std::string wayOut : {"", "Continue", "Close", "Quit"}) {
    Pause(player);
    EXPECT_FALSE(player.Sees("MenuSettings/CrossPromoNew"));
    player.Press("CrossMainWindow/Cross/Market");
    EXPECT_THAT(Sent(player, "open_link"), ElementsAre(HasSubstr("store.example.com/0")));
    wayOut.empty() ? player.Escape() : player.Press("MenuSettings/Image/" + wayOut);
    player.Wait(1);
    EXPECT_FALSE(player.Sees("CrossMainWindow")) << wayOut;
  }
}

TEST_F(Promotion, CompleteScreenComesBackAndPaysNothingTwice) {
  Player player;
  player.HasWonLevels(1);
  Prefs().SetInt(key::kOpenLevel, 2);
  player.Start("game");
  ASSERT_TRUE(bot::PlayLevel(player).won);
  player.Until("CrossMenuComplete", 60);
  // Gives the win's rewards time to arrive before the balances are noted; a late one would look
  // like a second payment.
  player.Wait(4);
  const std::pair before(player.Coins(), player.Lives());
  // Drops the level_end of the win itself, so that one found later can only be a repeat.
  player.TakeEvents();
  for (const bool byKey : {false, true}) {
    player.Press("CrossMenuComplete");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("MenuComplete"));
    byKey ? player.Escape() : player.Press("CrossPromoNew/Cross/Close");
    player.Wait(3);
    EXPECT_EQ(GamePlay::GameStatus(), GameState::Win);
  }
  EXPECT_EQ(std::pair(player.Coins(), player.Lives()), before);
  EXPECT_THAT(Sent(player, "level_end"), IsEmpty());
  player.Press("MenuComplete/Image/Next");
}

TEST_F(Promotion, MapSettingsLeadToThePanelAndItsPages) {
  Player player;
  player.HasWonLevels(12);
  player.Start("map");
  ArriveOnMap(player);
  InCanvas("MenuSettings")->Show();
  player.Press("CrossPromoButton");
  player.Press("Tabs/Kelvarin");
  player.Press("KelvarinPage/Facebook");
  // The link must belong to the tab picked, not merely to some page of the panel.
  EXPECT_THAT(Sent(player, "open_link"), ElementsAre(HasSubstr("facebook.example.com/kelvarin")));
}

}  // namespace
}  // namespace glimtor
