/*
 * Drives the settings window from a level and from the map, then the popup that asks before a
 * level is left, and checks what the presses do to the screen, the audio sources and the stored
 * preferences. Tests of a level begin in play through InLevel, while tests of the map go through
 * ArriveOnTheMap, which clears the popups of the arrival before the gear is pressed. The last two
 * tests enter their levels by the game's own buttons, because what the popup warns of depends on
 * how the level was reached.
 */
#include "endings.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/ui/text.h"
#include "game/ui/sound_base.h"

namespace glimtor {
namespace {

using testing::ElementsAre;

constexpr char kGear[] = "Canvas/Settings";

// The object that carries the music is "Music" in a level but "Music(Clone)" when the run starts
// on the map, so the caller has to pass the name that fits the scene.
float VolumeOf(std::string_view object) { return Require(object)->Get<AudioSource>()->Volume(); }
// Puts "Canvas/" in front, so callers give the path from the popup down.
float HeightOf(std::string_view object) { return Require(fmt::format("Canvas/{}", object))->Position().y; }

TEST(Settings, PauseTheLevelUntilTheyAreClosed) {
  InLevel player(kLosingField);
  // Both ways out are tried in the same level, so the second round also depends on the first
  // having brought play back.
  for (const char* wayOut : {"MenuSettings/Image/Continue", "MenuSettings/Image/Close"}) {
    player.Press(kGear);
    EXPECT_EQ(GamePlay::GameStatus(), GameState::Pause);
    EXPECT_EQ(player.Reads("Support/UserId"), "User Id :  ");
    EXPECT_THAT(player.Reads("Support/Version"), testing::MatchesRegex("V [0-9.]+"));
    player.Press(wayOut);
    AwaitPlay(player);
  }
}

TEST(Settings, DoNotOpenOnceTheShotsHaveRunOut) {
  InLevel player(kLosingField, OneShot(60));
  player.Shoot({0, 3});
  player.Await("the loss", [] { return GamePlay::GameStatus() == GameState::GameOver; });
  player.Wait(0.1);
  EXPECT_THROW(player.Tap(kGear), DriverError) << "the gear is grey";
  EXPECT_FALSE(player.Sees("MenuSettings"));
}

TEST(Settings, AreGreyWhileTheLevelOpens) {
  Player player;
  player.HasWonLevels(59);
  player.Start(scene::kGame);
  // The grey gear can be seen only while the status is BlockedGame, so the check below has to come
  // before PreTutorial is closed and Ready lets the level begin.
  player.Await("the opening", [] { return GamePlay::GameStatus() == GameState::BlockedGame; });
  EXPECT_FALSE(CanPress(kGear));
  player.Press("PreTutorial/Close");
  player.Ready();
  player.Press(kGear);
  EXPECT_TRUE(player.Sees("MenuSettings"));
}

TEST(Settings, SwitchesSilenceTheirChannelsAndOutliveAKill) {
  InLevel player(kLosingField);
  player.Press(kGear);
  player.Press("MusicOff");
  player.Press("SoundOff");
  // Read straight after the presses, because the volume is not cut at once. It has to be 0 only
  // after the window is closed and the short wait is over.
  EXPECT_GT(SoundBase::Instance->Volume(), 0) << "the click is still heard";
  player.Press("MenuSettings/Image/Close");
  player.Wait(0.2);
  EXPECT_EQ(SoundBase::Instance->Volume(), 0);
  EXPECT_EQ(VolumeOf("Music"), 0);

  // The switches have to be in storage by the time of the kill, since the next start can learn of
  // them only from there.
  player.Kill();
  Prefs().SetInt(key::kOpenMenuPlay, 0);
  player.Start("map");
  player.Wait(kArrivalSeconds);
  while (!ShownPopups().empty()) player.Escape();
  EXPECT_EQ(SoundBase::Instance->Volume(), 0);
  EXPECT_EQ(VolumeOf("Music(Clone)"), 0);
  player.Press(kGear);
  // The two marks have different names, Offs for the music and Off for the sound. Both are shown
  // while their channel is silent.
  EXPECT_TRUE(player.Sees("MusicOff/Offs") && player.Sees("SoundOff/Off"));
  player.Press("MusicOff");
  player.Press("SoundOff");
  EXPECT_FALSE(player.Sees("MusicOff/Offs") || player.Sees("SoundOff/Off"));
  EXPECT_GT(SoundBase::Instance->Volume(), 0);
  // Switching the music back on returns it to 0.7 on the map, not to full volume.
  EXPECT_FLOAT_EQ(VolumeOf("Music(Clone)"), 0.7f);
}

/// With the popups of the arrival closed.
void ArriveOnTheMap(Player& player) {
  // The order matters: the progress is stored before the start that reads it, and the wait comes
  // before the loop, because a popup that arrived after the loop had ended would stay open over
  // the map.
  player.HasWonLevels(12);
  player.Start("map");
  player.Wait(kArrivalSeconds);
  while (!ShownPopups().empty()) player.Escape();
}

TEST(Settings, OnTheMapTellTheVersionAndQuitToTheStartScreen) {
  Player player;
  ArriveOnTheMap(player);
  player.Press(kGear);
  EXPECT_EQ(player.Reads("Canvas/MenuSettings/Image/Support/UserId"), "User Id :  ");
  EXPECT_THAT(player.Reads("Canvas/MenuSettings/Image/Support/Version"), testing::MatchesRegex("V [0-9.]+"));
  player.Press("MenuSettings/Image/SettingsContent/Quit");
  player.AwaitScene("menu");
}

TEST(Settings, LinksThatLeaveTheGameClickToo) {
  Player player;
  ArriveOnTheMap(player);
  // The cast is unchecked, so this holds only while the driver runs with SilentAudio as its
  // backend.
  auto& audio = static_cast<SilentAudio&>(Audio().Backend());
  player.Press(kGear);
  for (const char* link : {"Facebook", "Instagram", "Twitter", "Story", "Privacy", "Terms"}) {
    SCOPED_TRACE(link);
    // Drops the click of the gear and of the link before, so that ElementsAre below demands
    // exactly one clip, the one this press plays.
    audio.ForgetPlayed();
    player.Press(fmt::format("SettingsContent/{}", link));
    EXPECT_THAT(audio.Played(), ElementsAre(testing::Field(&SilentAudio::Shot::clip, "button")));
  }
}

TEST(Settings, ALinkThatNoBrowserOpensSaysSoInThePlayersLanguage) {
  // The driver has no browser, as a desktop without one has none.
  const std::pair<const char*, const char*> cases[]{{"en_US", "This link can't be opened here."},
                                                    {"de_DE", "Dieser Link lässt sich hier nicht öffnen."}};
  for (const auto& [locale, notice] : cases) {
    for (const char* link : {"Facebook", "Privacy"}) {
      SCOPED_TRACE(fmt::format("{} {}", locale, link));
      // A new player for each link, so that a toast left by the first cannot satisfy the wait for
      // the second.
      Player player({.locale = locale});
      ArriveOnTheMap(player);
      player.Press(kGear);
      player.Press(fmt::format("SettingsContent/{}", link));
      player.Await("the notice", [&] { return player.Sees("System/Toast"); }, 1);
      EXPECT_EQ(player.Reads("System/Toast"), notice);
      // A word left alone on a line of its own reads as if it had been cut off. The last line of a text
      // that wraps ends below its middle.
      const Ref<Text> text = Resolve("System/Toast")->FindInChildren<Text>();
      // The end is measured from the middle of the text, so for a centred line twice end.x is the
      // width of that line. In a box 600 wide a wrapped text must have end.x above 100, which
      // makes its last line wider than 200. A text on one line ends near y 0 and is not checked.
      const Vec2 end = text->End();
      if (std::abs(end.y) > 1) EXPECT_GT(end.x * 2, text->Self()->Size().x / 3) << end.x << ", " << end.y;
    }
  }
}

TEST(Quitting, AsksFirstAndThenCostsTheCrownStreak) {
  // The streak starts at 2. Continuing must leave it there, and leaving takes off one, so that 1
  // remains and not 0.
  InLevel player(kLosingField, {.prepare = Saved({{key::kCrownNumber, 2}})});
  player.Escape();
  EXPECT_THAT(ShownPopups(), ElementsAre("Quit"));
  EXPECT_TRUE(player.Sees("Quit/Image/CrownQuit"));
  player.Press("Quit/Image/Continue");
  AwaitPlay(player);
  EXPECT_EQ(Prefs().GetInt(key::kCrownNumber), 2);

  // The second visit comes through the settings instead of Escape, so both roads are seen to end
  // in the same popup.
  player.Press(kGear);
  player.Press("MenuSettings/Image/Quit");
  player.Press("Quit/Image/Exit");
  player.AwaitScene("map");
  EXPECT_EQ(Prefs().GetInt(key::kCrownNumber), 1);
}

// A level chosen on the map takes a life, so the popup shows the heart that breaks.
TEST(Quitting, TheHeartBreaksAsThePopupFirstShows) {
  Player player;
  player.HasWonLevels(59);
  // The field is laid over level 60 before the start, and the level is then opened from the map,
  // because InLevel would not go by the road that takes the life.
  player.Overlay("Levels/60", InLevel::LevelText(kLosingField));
  player.Start("map");
  player.Press("MenuPlay/Image/Next");
  player.AwaitScene("game");
  player.Press("PreTutorial/Close");
  AwaitPlay(player);
  // One node serves both visits, which works only while the popup is hidden and shown again, not
  // built anew.
  const Node heart = Require("Canvas/Quit/Image/Heart");
  for (const bool first : {true, false}) {
    player.Escape();
    player.Until("Quit");
    ASSERT_TRUE(heart->IsShown());
    EXPECT_EQ(heart->Get<Animator>()->ClipName(), "broken") << first;
    // It breaks as the popup first shows, and is shown broken from then on.
    EXPECT_EQ(heart->Get<Animator>()->IsPlaying(), first);
    player.Press("Quit/Image/Continue");
    AwaitPlay(player);
  }
}

// Levels 2 and 3, reached by "Next", are played with full lives and take none; one chosen on the map does.
TEST(Quitting, WarnsOfALifeOnlyWhereTheLevelTookOne) {
  // Level 1 is won with its only shot and Next leads into level 2. Quitting that ends on the map,
  // where the same level 2 is opened a second time, so the two rounds differ only in their road.
  Player player;
  player.Overlay("Levels/1", InLevel::LevelText(kWinningField, OneShot(1)));
  player.Overlay("Levels/2", InLevel::LevelText(kLosingField));
  player.Start();
  player.Press("PlayMain");
  player.AwaitScene("game");
  player.Await("the launcher", IsLevelReady);
  player.Shoot({0, 3});
  player.Press("MenuComplete/Image/Next", kEndingSeconds);
  const struct {
    std::string_view road;
    bool warns;
  } roads[] = {{"Next", false}, {"the map", true}};
  for (const auto& [road, warns] : roads) {
    player.AwaitScene("game");
    player.Press("Card/Close");  // Level 2 teaches its goal.
    player.Await("the launcher", IsLevelReady);
    // Read once the level has begun, so a life it took is already gone: 5 on the first road and 4
    // on the second. Quitting must not change the number again.
    const int lives = player.Lives();
    player.Escape();
    player.Until("Quit/Image/Exit");
    EXPECT_EQ(player.Sees("Quit/Image/Note"), warns) << road;
    EXPECT_EQ(player.Sees("Quit/Image/Heart"), warns) << road;
    EXPECT_EQ(player.Sees("Quit/Image/NoteUnlimited"), !warns) << road;
    if (!warns) {
      // Without a heart over it the note is not left below an empty half of the popup.
      const float title = HeightOf("Quit/Image/Ribbon"), buttons = HeightOf("Quit/Image/Exit");
      // The note may be off the middle by a tenth of half the distance. With the ribbon at 300 and
      // the button at -300, it has to lie within 30 of 0.
      EXPECT_NEAR(HeightOf("Quit/Image/NoteUnlimited"), (title + buttons) / 2, (title - buttons) / 20);
    }
    player.Press("Quit/Image/Exit");
    player.AwaitScene("map");
    EXPECT_EQ(player.Lives(), lives) << road;         // Taken as the level began, if at all.
    if (!warns) player.Press("MenuPlay/Image/Next");  // The map offers level 2 again.
  }
  EXPECT_EQ(player.Lives(), 4);
}

}  // namespace
}  // namespace glimtor
