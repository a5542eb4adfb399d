/*
 * Plays the social features through the game's own buttons: friends on the map, the leaderboard,
 * asking for and giving lives, and sharing a win. Apart from the test of picture shapes, the tests
 * first make accounts with Join or ScoreLevel13, then launch one phone after another, so that what
 * one player sends waits in the shared services for the next. Results are read from the screen,
 * the managers' lists and the recorded events. Taking events empties the record, so a test does
 * that just before the step it measures.
 */
#include "drive/bot/bot.h"
#include "engine/render/image_file.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "game/online/account_manager.h"
#include "game/online/avatar_manager.h"
#include "game/online/fb_login_deneme.h"
#include "game/online/leadboard.h"
#include "game/online/network_manager.h"
#include "game/online/portrait.h"
#include "game/progress/levels_map.h"
#include "game/progress/map_level.h"
#include "journeys/online/online_journey.h"

namespace glimtor {
namespace {

using namespace testing;

struct Friends : OnlineJourney {
  // Needs the map with no popup in front, and ends once a friend's row is there, so callers can
  // tick friends right away.
  static void OpenAskDialog(Player& player) {
    player.Press("Canvas/Lifes/AddLife");
    player.Press("AskFriends");
    player.Until("FriendElement(Clone)");
  }
};

TEST_F(Friends, StandOnTheMapOnceHoweverOftenItLoads) {
  Join("Ada", 9);
  Join("Bo", 12);
  Player bo(Phone("Bo"));
  ComeBack(bo);
  // Set after the login, so the backend has yet to hear of it. It is told the difference: an
  // amount of 7 brings 30 gems to 37. A second report would add 7 again, hence exactly one over
  // three map loads.
  Prefs().SetInt(key::kGems, 37);
  bo.TakeEvents();
  for (int i = 0; i < 3; ++i) {
    LoadScene("map");
    ArriveOnMap(bo);
  }
  EXPECT_THAT(Sent(bo, "add_currency"), Contains(HasSubstr("\"amount\":7")).Times(1));
  // The list counts the player as well, Bo and Ada, while the map has an avatar for Ada alone.
  EXPECT_THAT(*FBLoginDeneme::Friends, SizeIs(2));
  ASSERT_THAT(AvatarManager::playerInstance->avatars, SizeIs(1));
  const Node ada = AvatarManager::playerInstance->avatars.front();
  EXPECT_TRUE(ada->FindInChildren<Portrait>()->HasPicture());
  // Nine levels won put her at level 9, not 10, half a unit off on both axes.
  EXPECT_EQ(ada->Position(), LevelsMap::GetLevel(9)->Self()->Position() - Vec2(0.5f, 0.5f));
}

TEST_F(Friends, LeaderboardShowsThoseWithAScoreBestFirst) {
  // Each score also names a phone, so the scores must differ; two alike would share one phone's
  // data. Bo's zero keeps him off the board, and the third name holds markup and a placeholder
  // that must show as typed.
  ScoreLevel13({{"Ada", 300}, {"Bo", 0}, {"<b>{0}&'", 900}, {"Di", 450}});
  Player di(Phone("450"));
  ComeBack(di);
  LevelsMap::OnLevelSelected(13);
  di.Wait(2);
  std::vector<std::string> rows;
  for (const auto row : InCanvas("MenuPlay/Leadboard")->Get<LeadboardManager>()->playerIconsList) {
    rows.push_back(
        fmt::format("{} {} {}", row->place->Value(), row->playerName->Value(), row->score->Value()));
    EXPECT_TRUE(row->icon->HasPicture());
  }
  EXPECT_THAT(rows, ElementsAre("1 <b>{0}&' 900", "2 YOU 450", "3 Ada 300"));
}

// A row of the leaderboard stays empty until its friend and the friend's picture have come.
TEST_F(Friends, LeaderboardRowStaysEmptyUntilItsFriendHasCome) {
  ScoreLevel13({{"Ada", 300}, {"Di", 450}});
  Player di(Phone("450"));
  ComeBack(di);
  FBLoginDeneme::Friends->clear();  // As before the list of friends has come.
  LevelsMap::OnLevelSelected(13);
  di.Wait(2);
  const auto& rows = InCanvas("MenuPlay/Leadboard")->Get<LeadboardManager>()->playerIconsList;
  // Asserted first because Each also passes on an empty list, which would make the check for blank
  // rows mean nothing.
  ASSERT_THAT(rows, SizeIs(2));
  const auto shown = [&rows] {
    std::vector<std::string> texts;
    for (const auto row : rows) texts.push_back(row->place->Value() + row->playerName->Value());
    return texts;
  };
  EXPECT_THAT(shown(), Each(IsEmpty()));
  // The leaderboard is not opened again: the arrival of the friends must be enough to fill its
  // rows.
  NetworkManager::friendsManager->GetFriends();
  di.Wait(1);
  EXPECT_THAT(shown(), ElementsAre("1YOU", "2Ada"));
}

// What the backend is asked when the layer's login event is raised, by name.
std::vector<std::string> AskedOnLogin(Player& player) {
  player.TakeEvents();
  NetworkManager::THIS->SetIsLoggedIn(true);
  player.Wait(1);
  std::vector<std::string> asked;
  for (const auto& event : player.TakeEvents()) {
    if (event.service == "backend") asked.push_back(event.name);
  }
  return asked;
}

// A logout ends the listening of the managers; the next map brings one new set.
TEST_F(Friends, AfterALogoutTheLayerListensToNothingUntilTheNextMap) {
  Join("Bo", 12);
  Player bo(Phone("Bo"));
  ComeBack(bo);
  bo.Press("Canvas/Settings");
  bo.Press("LogOutButton");
  bo.Wait(1);
  EXPECT_THAT(AskedOnLogin(bo), IsEmpty());
  LoadScene("map");
  ArriveOnMap(bo);
  // Four requests, each once and in whatever order. Listeners left over from the first map would
  // ask a second time and break the match.
  EXPECT_THAT(AskedOnLogin(bo),
              UnorderedElementsAre("get_statistics", "update_statistic", "get_user_data", "add_currency"));
}

TEST_F(Friends, LeaderboardAskedForBeforeTheLoginComesOnceTheBackendAnswers) {
  ScoreLevel13({{"Ada", 300}, {"Di", 450}});
  Player di(Phone("450"));
  di.Service({"backend", "down"});
  di.Start("map");
  ArriveOnMap(di);
  // The backend has been down since launch, so errors may be logged already; one of those could
  // pass for the error of the leaderboard's own request.
  ClearRecentLogLines();
  LevelsMap::OnLevelSelected(13);
  di.Wait(2);
  const auto leaderboard = InCanvas("MenuPlay/Leadboard")->Get<LeadboardManager>();
  EXPECT_THAT(leaderboard->playerIconsList, IsEmpty());
  EXPECT_THAT(RecentLogLines(), Contains(Field(&LogLine::level, LogLevel::kError)));
  di.Service({"backend", "up"});
  // Nothing is pressed after the backend returns, so the open leaderboard must fill without the
  // player's help.
  di.Await("the leaderboard", [&] { return leaderboard->playerIconsList.size() == 2; }, 60);
}

TEST_F(Friends, PictureOfAnyShapeFillsItsFrameAndNoMore) {
  constexpr Pixel kGreen = 0xFF00FF00;
  Player player;
  player.Start();
  player.Wait(2);
  const Node frame = Require("Canvas")->AddChild("Portrait");
  frame->SetSize({100, 100});
  const auto portrait = frame->Add<Portrait>();
  // A square, a wide and a tall picture. Scaled in proportion to the frame's height, 900 by 30
  // becomes 3000 by 100, far wider than the frame, and the excess must not show.
  for (const auto [width, height] : {std::pair{1, 1}, {900, 30}, {30, 900}}) {
    portrait->SetPicture(Sprite::FromImage(EncodePng(Bitmap(width, height, kGreen))));
    const Bitmap screen = Renderer().Picture();
    // The probes take the frame's centre to be 360, 640. Half its side is 50, so 45 off the centre
    // on both axes lies inside near a corner, and 55 off on one axis lies just outside.
    EXPECT_EQ(screen.At(360 + 45, 640 + 45), kGreen) << width;
    EXPECT_NE(screen.At(360 + 55, 640), kGreen) << width;
    EXPECT_NE(screen.At(360, 640 + 55), kGreen) << width;
  }
}

TEST_F(Friends, LifeIsAskedForSentAndAccepted) {
  Join("Ada", 12);
  Join("Bo", 12);
  {
    Player ada(Phone("Ada"));
    ComeBack(ada);
    Prefs().SetInt(key::kLifes, 1);
    OpenAskDialog(ada);
    ada.Press("AskForLives/Image/All");
    ada.Press("AskForLives/Image/Send");
    // Cancelling must keep the picked friend: the next Send goes ahead without pressing All again.
    ada.Press("System/Request/Cancel");
    ada.Wait(1);
    EXPECT_FALSE(ada.Sees("NoMessagesBox"));
    ada.Press("AskForLives/Image/Send");
    ada.Press("System/Request/Confirm");
    ada.Until("NoMessagesBox");
    // Bo has been asked, so his row cannot be ticked now. The end of the test ticks it once more,
    // after he has answered.
    EXPECT_FALSE(CanPress("FriendElement(Clone)/Toggle"));
  }
  {
    Player bo(Phone("Bo"));
    ComeBack(bo);
    EXPECT_EQ(bo.Reads("FacebookMessages/Badge/Text"), "1");
    bo.Press("FacebookMessages");
    // The tab on show is not pressed again, and its badge is tinted.
    EXPECT_FALSE(CanPress("ReceiveTab"));
    bo.Press("RequestTab");
    EXPECT_FALSE(CanPress("RequestTab"));
    EXPECT_TRUE(CanPress("ReceiveTab"));
    EXPECT_NE(Require("RequestTab/Badge")->Get<Image>()->color, kWhite);
    bo.Press("FriendElement(Clone)/Toggle");
    EXPECT_EQ(bo.Reads("FriendElement(Clone)/Text1"), "Ada");
    bo.Press("Request/Answer");
    bo.Press("System/Request/Confirm");
    bo.Until("NoMessagesBox");
    EXPECT_FALSE(bo.Sees("FacebookMessages/Badge"));
  }
  Player ada(Phone("Ada"));
  ComeBack(ada);
  const int lives = ada.Lives();
  ada.Press("FacebookMessages");
  ada.Press("Receive/All");
  EXPECT_EQ(ada.Reads("FriendElement(Clone)/Text0"), "Your friend Bo");
  ada.Press("Receive/Answer");
  ada.Wait(3);
  EXPECT_EQ(ada.Lives(), lives + 1);
  ada.Press("Messages/Image/Close");
  ada.Press("FacebookMessages");
  ada.Wait(1);
  EXPECT_FALSE(ada.Sees("FriendElement(Clone)"));
  ada.Press("Messages/Image/Close");
  OpenAskDialog(ada);
  ada.Press("FriendElement(Clone)/Toggle");
}

TEST_F(Friends, RequestSheetSpeaksThePlayersLanguageWhileTheRequestStaysInEnglish) {
  Join("Ada", 12);
  Join("Bo", 12);
  {
    DriverOptions phone = Phone("Ada");
    phone.locale = "de_DE";
    Player ada(phone);
    ComeBack(ada);
    Prefs().SetInt(key::kLifes, 1);
    OpenAskDialog(ada);
    ada.Press("AskForLives/Image/All");
    ada.Press("AskForLives/Image/Send");
    EXPECT_EQ(ada.Reads("System/Request/Title/Text"), "Freunde fragen");
    EXPECT_EQ(ada.Reads("System/Request/Message"), "Ich habe keine Leben mehr, schick mir bitte eins!");
    EXPECT_TRUE(Require("System/Request/Message")->Get<Text>()->Fits());
    ada.Press("System/Request/Confirm");
    ada.Until("NoMessagesBox");
  }
  Player bo(Phone("Bo"));
  ComeBack(bo);
  // Bo's phone has no locale set, and Ada's request from the German phone must still count there.
  EXPECT_EQ(bo.Reads("FacebookMessages/Badge/Text"), "1");
}

TEST_F(Friends, SentLifeOutlastsEveryOutageAndCountsOnce) {
  Join("Ada", 12);
  Join("Bo", 12);
  {
    Player ada(Phone("Ada"));
    ComeBack(ada);
    Prefs().SetInt(key::kLifes, 1);
    OpenAskDialog(ada);
    ada.Press("AskForLives/Image/All");
    ada.Service({"network", "off"});
    ada.Press("AskForLives/Image/Send");
    ada.Wait(2);
    // A failed send must leave no request behind, or Ada would count as having asked though Bo got
    // nothing. The friend stays picked, so Send alone repeats it.
    EXPECT_THAT(AccountManager::GetLocalRequests(), IsEmpty());
    ada.Service({"network", "on"});
    ada.Press("AskForLives/Image/Send");
    ada.Press("System/Request/Confirm");
    ada.Until("NoMessagesBox");
  }
  {
    Player bo(Phone("Bo"));
    ComeBack(bo);
    for (const char* button :
         {"FacebookMessages", "RequestTab", "Request/All", "Request/Answer", "System/Request/Confirm"})
      bo.Press(button);
    bo.Until("NoMessagesBox");
  }
  // One launch per outage, with the fault in place before the start. The map must still open with
  // Ada's progress and the 1 life set above, without Bo's waiting life. The ask dialog may show
  // anything as long as it closes.
  for (const auto& [service, state] :
       {std::pair{"network", "off"}, {"backend", "down"}, {"backend", "flaky"}}) {
    SCOPED_TRACE(state);
    Player ada(Phone("Ada"));
    ada.Service({service, state});
    ComeBack(ada);
    EXPECT_FALSE(IsLoading());
    EXPECT_EQ(HighestLevelWon(), 12);
    EXPECT_EQ(ada.Lives(), 1);
    ada.Press("Canvas/Lifes/AddLife");
    ada.Press("AskFriends");
    CloseAllPopups(ada);
    // CloseAllPopups gives up after ten tries without failing, so this is the check that they
    // closed.
    EXPECT_FALSE(FrontPopup());
  }
  Player ada(Phone("Ada"));
  ada.Service({"network", "on"});
  ada.Service({"backend", "up"});
  ComeBack(ada);
  ada.Press("FacebookMessages");
  ada.Press("Receive/All");
  ada.Service({"network", "off"});  // So the message cannot be deleted.
  ada.Press("Receive/Answer");
  ada.Wait(3);
  ada.Service({"network", "on"});
  ada.Press("Messages/Image/Close");
  ada.Press("FacebookMessages");
  ada.Wait(1);
  EXPECT_FALSE(ada.Sees("FriendElement(Clone)"));
  // The 1 life from before plus Bo's makes 2. His message could not be deleted while offline, so 3
  // would mean that it was taken twice.
  EXPECT_EQ(ada.Lives(), 2);
}

TEST_F(Friends, WonLevelIsReportedRankedAndShared) {
  Join("Ada", 1);
  Player ada(Phone("Ada"));
  ComeBack(ada);
  LevelsMap::OnLevelSelected(2);
  ada.TakeEvents();
  ClearRecentLogLines();
  ada.Press("MenuPlay/Image/Next");
  ada.AwaitScene("game");
  std::vector<std::string> balances;
  for (const LogLine& line : RecentLogLines()) {
    // Balances are compared by label and order, not by amount: each line is cut at its first
    // colon, so "Gems: 30" becomes "Gems".
    for (const char* label : {"Lifes: ", "Get boost", "Gems: "})
      if (line.text.starts_with(label)) balances.push_back(line.text.substr(0, line.text.find(':')));
  }
  EXPECT_THAT(balances, ElementsAre("Lifes", "Get boost colorball", "Get boost fireball", "Get boost Aim",
                                    "Get boost Tripple", "Gems"));
  ASSERT_TRUE(bot::PlayLevel(ada).won);
  ada.Until("MenuComplete/Image/Share", 60);
  ada.Until("LeadboardPlayer(Clone)");
  std::vector<std::string> events;
  for (const auto& event : ada.TakeEvents()) events.push_back(event.name + event.ParametersJson());
  // Other events may come between these. Winning level 2 sends 3 as the Level statistic, one above
  // the level won.
  EXPECT_THAT(events, IsSupersetOf({R"(level_start{"ParameterLevelName":0,"level":2})",
                                    R"(EventGemsBalance{"ParameterLevelName":0,"level":2,"value":30})",
                                    R"(level_end{"ParameterLevelName":0,"level":2})",
                                    R"(update_statistic{"name":"Level","value":3})"}));
  ada.Press("MenuComplete/Image/Share");
  ada.Press("SharePreview/Image/Send");
  EXPECT_THAT(Sent(ada, "share"),
              ElementsAre(AllOf(HasSubstr("Here is my score!"), HasSubstr("screenshot.png"))));
  ada.Press("System/Share/Close");
  ada.Press("SharePreview/Image/Close");
  ada.Press("MenuComplete/Image/Next");
}

}  // namespace
}  // namespace glimtor
