/*
 * Drives the sharing of stars, the screenshot and the like button on a single player whom the
 * fixture brings to the map, and checks by kind, "open_link" or "share", what was sent out.
 */
#include "engine/render/camera.h"
#include "engine/storage/app_files.h"
#include "engine/storage/phrase_book.h"
#include "game/online/social_buttons.h"
#include "game/online/vorrel.h"
#include "journeys/online/online_journey.h"

namespace glimtor {
namespace {

using namespace testing;

struct Sharing : OnlineJourney {
  void SetUp() override {
    player.HasWonLevels(12);
    player.Start("map");
    ArriveOnMap(player);
  }

  static engine::Ref<Vorrel> Sharer() { return Require("Vorrel")->Get<Vorrel>(); }

  Player player;
};

TEST_F(Sharing, StarsAreSharedAtOnceInThePlayersLanguage) {
  // The language is set both in the preferences and in the phrase book in use, since the game has
  // already started.
  Prefs().SetString(key::kGameLanguage, "German");
  Phrases().SetLanguage("German");
  InCanvas("NewLevels")->Show();
  player.Press("NewLevels/Follow");
  EXPECT_THAT(Sent(player, "open_link"), ElementsAre(HasSubstr("facebook.example.com/kelvarin")));
  player.Press("ShareStars");
  player.Until("System/Share/Close");
  EXPECT_THAT(Sent(player, "share"), ElementsAre(AllOf(HasSubstr("Ein echt tolles Spiel!"),
                                                       HasSubstr(" https://go.example.com/glimtor"))));
  EXPECT_THAT(Files().Read("screenshot.png", kAnyTestFile), Optional(StartsWith("\x89PNG")));
  EXPECT_FALSE(player.Sees("ShareWatermark"));
}

TEST_F(Sharing, WithoutAPictureNothingIsShared) {
  // Asked to share before any screenshot has been taken.
  Sharer()->ShareScreenshot();
  // Two borders of half the height each leave a picture with no rows.
  Sharer()->BorderTop = Sharer()->BorderBottom = 0.5f;
  Sharer()->TakeScreenshotAndShare();
  player.Wait(1);
  EXPECT_THAT(Sent(player, "share"), IsEmpty());
  EXPECT_FALSE(player.Sees("SharePreview"));
  EXPECT_FALSE(player.Sees("ShareWatermark"));
}

TEST_F(Sharing, LikeButtonAnswersOnlyHighUp) {
  const auto like = CreateObject("Like")->Add<LikeButton>();
  // The limit itself is still too low: at 270 no link is opened, at 271 the first one is.
  for (const auto& [height, links] : {std::pair{270.f, 0}, {271.f, 1}}) {
    Camera::Main()->Self()->SetPosition({0, height});
    like->OnClick();
    EXPECT_THAT(Sent(player, "open_link"), SizeIs(links)) << height;
  }
}

}  // namespace
}  // namespace glimtor
